#pragma once

#include "game/data/actors/player_data.h"
#include "game/stage/combat/heavy_weapon.h"
#include "game/stage/combat/normal_weapon.h"

namespace game {

class MainRole;

// Owns the craft's two weapons.
class WeaponMgr : public engine::Component {
public:
    void Init(MainRole& /*mainRole*/, const Row<PlayerDataItem>& /*playerConfig*/) {}
    void StartFire() {}
    void StopFire() {}
    void ReInit() {}
    void OnPause(bool /*pause*/) {}
    void FireChaseBullet() {}

    engine::Ref<NormalWeapon> normalWeapon;
    engine::Ref<HeavyWeapon> heavyWeapon;
};

}  // namespace game
