#pragma once

#include "game/data/config/table.h"

namespace game {

// The player's craft. There is one row for real control and one for simulated control.
struct PlayerDataItem {
    static constexpr std::string_view tableName = "PlayerData";

    std::string id;
    std::string roleId;
    int hp = 0;
    std::string normalWeaponId;
    std::string heavyWeaponId;
    std::string redScreenEffect;
    std::string gotHurtEffects;
    int hurtPoint = 0;         // damage taken when it hits a prop
    std::string shadowRoleId;  // the role of its ghost
};

using PlayerData = Table<PlayerDataItem>;

class PlayerDataMgr : public TableMgr<PlayerDataItem> {};

}  // namespace game
