#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

// Turns a trophy or a model on its stand, and the picture behind it in its own plane.
//
//     <CupRotation cup="Cup" image="Rays" cupSpeed="105" bgSpeed="-75"/>
class CupRotation : public engine::Component {
public:
    // Holds both still until the component is next shown.
    void OnDisEnable() { isStart = false; }

    void Load(const engine::Properties& properties) override;
    void OnAttached() override;
    void OnShown() override { isStart = true; }
    void OnFrame() override;

    engine::Ref<engine::Node> cupTrans;
    engine::Ref<engine::Node> imageTrans;
    float cupSpeed = 105;  // degrees a second
    float bgSpeed = -75;

private:
    std::string cupPath = "Cup";
    std::string imagePath = "Rays";
    bool isStart = false;
};

}  // namespace game
