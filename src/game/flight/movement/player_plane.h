#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace game {

// Turns its node smoothly after the rotation of another one.
class PlayerPlane : public engine::Component {
public:
    void SetTarget(engine::Ref<engine::Node> tr);

    // A debugging aid: shows `msg` over the screen for this one frame.
    void OnGGUI() const;

    void OnLateFrame() override;

    std::string msg;

private:
    // The look that SetTarget prepares for the message; OnGGUI draws without it.
    struct TextStyle {
        int fontSize = 0;
        engine::Color color;
    };

    static constexpr float rotSpeed = 20;  // the part of the remaining turn made in a second

    engine::Ref<engine::Node> targetTr;
    bool isInited = false;  // a target has been set
    TextStyle style;
};

}  // namespace game
