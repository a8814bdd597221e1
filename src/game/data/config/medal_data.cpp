/*
 * Scans the table for a medal family, then that family for a level, and returns an empty row when
 * the level is not there.
 */
#include "game/data/config/medal_data.h"

namespace game {

std::vector<Row<MedalDataItem>> MedalDataMgr::GetDataItemById(int type) {
    return Where(&MedalDataItem::MedalType, type);
}

Row<MedalDataItem> MedalDataMgr::GetDataItem(int type, int lv) {
    for (const auto& medal : GetDataItemById(type)) {
        if (medal->MedalLv == lv) return medal;
    }
    return nullptr;
}

}  // namespace game
