#pragma once

#include "game/stage/combat/weapon_base.h"

namespace game {

// The craft's missile launchers, the model's children "Gun0" and "Gun1". They lock on to a drone in range,
// seen or not, and send a pair after it on each command. The HUD's fire button keeps the interval.
class HeavyWeapon : public WeaponBase {
public:
    void Init(const Row<WeaponDataItem>& wData) override;
    void StartFire();
    // Without a lock the missiles fly straight.
    void Fire();

    bool IsAimedTarget() const { return static_cast<bool>(lastNpcTarget); }
    void OnLostTarget() { lastNpcTarget = nullptr; }

private:
    void SearchTarget() override { CheckLockedNpc(); }
    void CheckLockedNpc();
    void PrepareBullet();
    void Mount(engine::Ref<engine::Node>& missile, const engine::Ref<engine::Node>& gunTr);
    void FireAsChaseBullet(int pairIdx);
    void Launch(engine::Node& missile, int side, int pairIdx);

    engine::Ref<engine::Node> gunTr0;
    engine::Ref<engine::Node> gunTr1;
    engine::Ref<engine::Node> leftBullet;
    engine::Ref<engine::Node> rightBullet;
};

}  // namespace game
