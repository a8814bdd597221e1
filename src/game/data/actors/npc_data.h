#pragma once

#include "game/data/config/table.h"

namespace game {

// One enemy drone.
struct NpcDataItem {
    static constexpr std::string_view tableName = "NpcData";

    std::string id;
    std::string roleId;
    std::string normalWeapon;  // a WeaponData key
    int hp = 0;
    int score = 0;      // awarded for shooting it down
    int canAttack = 0;  // it attacks when this equals the constant npcCanAttack
    float guardRadius = 0;
    float attackRadius = 0;
    float patrolSp = 0;   // units a second
    float patrolRot = 0;  // turning gain
    float attackSp = 0;
    float attackRot = 0;
    std::string npcCoordinate;  // "x,y,z" where it appears
};

using NpcData = Table<NpcDataItem>;

class NpcDataMgr : public TableMgr<NpcDataItem> {};

}  // namespace game
