#pragma once

#include "engine/scene/node.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace game {

// One broken-screen effect: a crack with flying splinters, and a red flash. It hides itself after a second.
// Any of the three parts may be missing from its template.
class BeAttackEffectItem : public engine::Component {
public:
    void Init();
    // `position` is a point of the canvas.
    void Play(const engine::Vec3& position);
    void Stop();

    void OnFrame() override;

private:
    void Trigger(std::string_view clip) const;

    engine::Ref<engine::Node> glass;
    engine::Ref<engine::Animator> brokenAnimator;
    engine::Ref<engine::ParticleEmitter> ps;
    engine::Ref<engine::Animator> redScreenAnimator;
    float lastPlayTime = 0;  // game time
};

}  // namespace game
