#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

// Turns its node smoothly after the rotation of another one.
class PlayerPlane : public engine::Component {
public:
    void SetTarget(engine::Ref<engine::Node> tr) { targetTr = std::move(tr); }

    // A debugging aid: shows `msg` over the screen for this one frame.
    void OnGGUI() const;

    void OnLateFrame() override;

    std::string msg;

private:
    static constexpr float rotSpeed = 20;  // the part of the remaining turn made in a second

    engine::Ref<engine::Node> targetTr;
};

}  // namespace game
