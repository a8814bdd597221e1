#pragma once

#include "engine/tween/animator.h"

namespace game {

// Gives its node's Animator a random speed, so that copies of one decoration drift out of step.
//
//     <RandomAnSpeed MinSpeed="0.9" MaxSpeed="1.1"/>
class RandomAnSpeed : public engine::Component {
public:
    void Load(const engine::Properties& properties) override;
    void OnStart() override;
    void OnFrame() override;

    float MinSpeed = 0.9f;
    float MaxSpeed = 1.1f;
    float AnSpeed = 1;

private:
    engine::Ref<engine::Animator> anim;
};

}  // namespace game
