/*
 * Selects stage ids by type, and guards lookups by key with a numeric check.
 */
#include "game/data/stages/stage_data.h"

#include <charconv>

namespace game {

std::vector<std::string> StageDataMgr::GetDataItemIdArrayByType(StageType sType) {
    std::vector<std::string> ids;
    for (const auto& stage : Where(&StageDataItem::type, static_cast<int>(sType)))
        ids.push_back(stage->stageId);
    return ids;
}

Row<StageDataItem> StageDataMgr::GetDataItemByKey(std::string_view key) {
    std::size_t number = 0;
    const char* end = key.data() + key.size();
    const auto parsed = std::from_chars(key.data(), end, number);
    // With 10 rows, "9" passes, while "10", "9a", "-1" and an empty key give an empty row.
    if (parsed.ec != std::errc() || parsed.ptr != end || number >= GetAllData().size()) return nullptr;
    return data.GetColume(key);
}

}  // namespace game
