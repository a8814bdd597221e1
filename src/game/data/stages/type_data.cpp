/*
 * Resolves a stage list to ids and then to stage rows, in list order.
 */
#include "game/data/stages/type_data.h"

#include "game/core/helpers/string_helper.h"

namespace game {

std::vector<std::string> TypeDataMgr::GetStageIds(std::string_view tyId) {
    const auto list = GetDataItemById(tyId);
    // A missing list yields no ids, and therefore no rows either.
    if (!list) return {};
    return StringHelper::GetInfoArrayList(list->stageIds);
}

std::vector<Row<StageDataItem>> TypeDataMgr::GetStageDatas(std::string_view tyId) {
    return StageDataMgr::RowsOf(GetStageIds(tyId));
}

}  // namespace game
