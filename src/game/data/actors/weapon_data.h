#pragma once

#include "game/data/config/table.h"

namespace game {

// A weapon of the craft or of an enemy, and its bullets.
struct WeaponDataItem {
    static constexpr std::string_view tableName = "WeaponData";

    std::string weaponId;
    std::string weaponName;
    int weaponType = 0;
    std::string resPath;   // resource path of its model on the craft
    int bulletCount = 0;   // size of the bullet pool
    int attackPoint = 0;   // damage of one bullet
    float attackTime = 0;  // seconds between bursts
    float aimAngle = 0;
    float shootAngle = 0;  // degrees off the nose within which a target is in the fire area
    float aimDistance = 0;
    int atkDistance = 0;  // range of the fire area and of the bullets
    std::string atkEffect;
    std::string atkSound;  // SoundData keys separated by commas; each shot plays one at random
    std::string bulletRoleId;
    float bulletMvSpeed = 0;   // units a second
    float bulletAddSpeed = 0;  // acceleration of a chasing bullet
    float bulletMaxSpeed = 0;  // top speed of a chasing bullet
};

using WeaponData = Table<WeaponDataItem>;

class WeaponDataMgr : public TableMgr<WeaponDataItem> {};

}  // namespace game
