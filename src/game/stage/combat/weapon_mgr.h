#pragma once

#include "game/data/actors/player_data.h"
#include "game/stage/combat/heavy_weapon.h"
#include "game/stage/combat/normal_weapon.h"

namespace game {

class MainRole;

// Builds the craft's two weapons below its own node, and passes the craft's commands on to them.
class WeaponMgr : public engine::Component {
public:
    void Init(MainRole& mainRole, const Row<PlayerDataItem>& playerConfig);
    void StartFire();
    void StopFire();
    void ReInit();
    void OnPause(bool pause);
    void FireChaseBullet();

    // A weapon whose model is missing is not there.
    engine::Ref<NormalWeapon> normalWeapon;
    engine::Ref<HeavyWeapon> heavyWeapon;

private:
    template <class Weapon>
    engine::Ref<Weapon> CreateWeapon(std::string_view kind, std::string_view weaponId);
    void CreateNormalWeapon(std::string_view weaponId);
    void CreateHeavyWeapon(std::string_view weaponId);

    engine::Ref<MainRole> myMainRole;
};

}  // namespace game
