#pragma once

#include "game/stage/combat/weapon_base.h"

namespace game {

class Gun;

// The craft's twin guns. They pick a drone that is in view and in range, and fire at it by themselves in
// bursts of three. The model's children "Gun0" and "Gun1" are the guns.
class NormalWeapon : public WeaponBase {
public:
    void Init(const Row<WeaponDataItem>& wData) override;
    void Reset() override;
    void StartFire();
    void OnLostTarget();

    // Straight ahead, at the end of its range.
    engine::Vec3 GetAimedWorldPos() const;

    void OnFrame() override { AutoFire(); }

private:
    void SearchTarget() override { CheckAimedNpc(); }
    void CheckAimedNpc();
    void AutoFire();
    void Fire();

    engine::Ref<Gun> gun0;
    engine::Ref<Gun> gun1;
    float lastFireTime = 0;   // real time
    float fireDeltaTime = 0;  // seconds from then to the next shot
    int fireCount = 0;        // shots of this burst
};

}  // namespace game
