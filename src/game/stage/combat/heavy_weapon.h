#pragma once

#include "engine/scene/component.h"
#include "game/data/actors/weapon_data.h"

namespace game {

// One of the craft's two weapons.
class HeavyWeapon : public engine::Component {
public:
    bool IsAimedTarget() const { return false; }
    void OnLostTarget() {}

    Row<WeaponDataItem> weaponData;
};

}  // namespace game
