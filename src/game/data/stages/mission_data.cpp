/*
 * Turns a comma list of mission ids into rows.
 */
#include "game/data/stages/mission_data.h"

#include "game/core/helpers/logger.h"
#include "game/core/helpers/string_helper.h"

namespace game {

std::vector<Row<MissionDataItem>> MissionDataMgr::GetMissionDatas(std::string_view stageMissInfo) {
    if (stageMissInfo.empty()) {
        Logger::LogError("MissionDataMgr  GetMissionDatas  stageMissInfo is null or empty!");
    }
    // An empty list is logged but still looked up, so callers get a result either way.
    return RowsOf(StringHelper::GetInfoList(stageMissInfo));
}

}  // namespace game
