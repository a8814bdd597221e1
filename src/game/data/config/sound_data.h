#pragma once

#include "game/data/config/table.h"

namespace game {

// The clip behind a sound id.
struct SoundDataItem {
    static constexpr std::string_view tableName = "SoundData";

    std::string soundId;
    std::string resPath;  // below Audio/
    std::string des;
    int playType = 0;
    float playTime = 0;
};

using SoundData = Table<SoundDataItem>;

class SoundDataMgr : public TableMgr<SoundDataItem> {};

}  // namespace game
