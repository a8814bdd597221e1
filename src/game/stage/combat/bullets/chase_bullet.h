#pragma once

#include "game/stage/combat/bullets/bullet.h"

namespace game {

// A homing missile. While its target lives it gains speed and turns ever harder; without one it flies
// straight on. Its model's child "yanwu" is the smoke.
class ChaseBullet : public Bullet {
public:
    using Bullet::Init;
    void Init(WeaponBase& weapon, const engine::Vec3& dirVec, const engine::Ref<Npc>& npc) override;
    void StartFly() { canFly = true; }

private:
    void Move() override;
    void OnHit(engine::Node& other) override;
    void Chase(float deltaTime);
    void LeaveSmokeBehind();

    engine::Ref<Npc> myTarget;
    engine::Ref<engine::Node> yanwuTr;
    float mvSpeed = 0;
    float rotSpeed = 0;  // the turning gain
    bool canFly = false;
};

}  // namespace game
