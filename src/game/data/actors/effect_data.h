#pragma once

#include "game/data/config/table.h"

namespace game {

// A short-lived visual effect.
struct EffectDataItem {
    static constexpr std::string_view tableName = "EffectData";

    std::string effectId;
    std::string resPath;  // resource path of its template
    std::string des;
    int playType = 0;
    float playTime = 0;  // seconds of game time until it is removed
};

using EffectData = Table<EffectDataItem>;

class EffectDataMgr : public TableMgr<EffectDataItem> {
public:
    static std::vector<std::string> GetDataItemIdArray() { return Keys(); }
};

}  // namespace game
