#pragma once

#include "game/data/config/table.h"

namespace game {

// One spawner of an enemy wave.
struct NpcSettingDataItem {
    static constexpr std::string_view tableName = "NpcSettingData";

    std::string settingId;
    std::string npcPool;  // NpcData keys in order of appearance, separated by commas
    int initNum = 0;      // how many of them appear when the wave starts
};

using NpcSettingData = Table<NpcSettingDataItem>;

class NpcSettingDataMgr : public TableMgr<NpcSettingDataItem> {};

}  // namespace game
