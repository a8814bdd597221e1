#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class WeaponBase;

// One of the twin guns: it swivels toward its target and keeps the next bullet at its muzzle, the child
// "FirePos". Its child "Body" has the recoil, the clip "Take 001".
class Gun : public engine::Component {
public:
    void Init(WeaponBase& weapon);
    void PrepareBullet();
    // The zero vector sends it back to rest.
    void SetLookTarget(const engine::Vec3& targetPos) { lookTarget = targetPos; }
    // Without a bullet it skips the shot.
    void Fire(const engine::Vec3& direction);

    engine::Vec3 MuzzlePosition() const;

    void OnFrame() override;

private:
    engine::Ref<WeaponBase> myWeapon;
    engine::Ref<engine::Node> firePosTr;
    engine::Ref<engine::Animator> fireAnimation;
    engine::Ref<engine::Node> bulletGo;
    engine::Vec3 lookTarget{};
};

}  // namespace game
