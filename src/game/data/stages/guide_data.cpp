/*
 * Reads the guide table by type, by row position or as a whole, and logs each request it cannot
 * meet.
 */
#include "game/data/stages/guide_data.h"

#include "game/core/helpers/logger.h"

namespace game {

std::vector<Row<GuideDataItem>> GuideDataMgr::GetDataItemByType(int iType) {
    auto steps = Where(&GuideDataItem::guideType, iType);
    if (steps.empty()) Logger::LogError("did not have this type!iGuideType=" + std::to_string(iType));
    return steps;
}

Row<GuideDataItem> GuideDataMgr::GetDataItemByIndex(int index) {
    // The sign is checked before the cast, which would turn -1 into a huge index.
    if (index >= 0 && index < GetDataCount()) return GetAllData().At(static_cast<std::size_t>(index));
    Logger::LogError("GuideDataMgr GetDataItemByIndex index is out of range!");
    return nullptr;
}

const GuideData& GuideDataMgr::GetItemData() {
    // An empty table name marks a table that is not loaded.
    if (data.tableName.empty()) Logger::LogError("the table GuideData is not loaded!");
    return data;
}

}  // namespace game
