#pragma once

#include "game/data/config/table.h"

namespace game {

// What a medal family counts: enemies, hours flown, checkpoints, gifts, kilometres, stars.
enum class MedalType { Fight = 1, Fly, Cross, Collect, Route, Star };

// One level of one medal family.
struct MedalDataItem {
    static constexpr std::string_view tableName = "MedalData";

    std::string Key;
    int MedalType = 0;
    int MedalLv = 0;
    int GetNum = 0;        // the threshold, in the family's unit
    std::string IconName;  // a sprite of the atlas Share
    std::string MedalNameCh;
    std::string MedalNameEn;
    std::string DescCh;  // the condition; {0} is the threshold
    std::string DescEn;
};

using MedalData = Table<MedalDataItem>;

class MedalDataMgr : public TableMgr<MedalDataItem> {
public:
    // Medals are asked for by family, a MedalType number, and never by key.
    static std::vector<Row<MedalDataItem>> GetDataItemById(int type);
    static Row<MedalDataItem> GetDataItem(int type, int lv);
};

}  // namespace game
