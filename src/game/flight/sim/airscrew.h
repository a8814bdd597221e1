#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

// One propeller. It eases its spin toward a target speed, and shows its blades when slow and a blurred disc
// when fast.
class Airscrew : public engine::Component {
public:
    // Sets up the children "air01" to "air04" of `parent`; the even ones turn clockwise.
    static std::vector<engine::Ref<Airscrew>> AddToFour(const engine::Node& parent);

    void Init(bool isClockwise);
    void UpdateSpeed(float sp);

    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool clockwise = false;
    float targetSpeed = 0;
    float speed = 0;
    engine::Ref<engine::Node> planGo;  // the disc
    engine::Ref<engine::Node> bodyGo;  // the blades
};

}  // namespace game
