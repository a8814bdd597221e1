#pragma once

#include "game/data/config/table.h"

namespace game {

// A group of ids: the checkpoints of a course, the gifts of a stage, or the spawners of an enemy wave.
struct MissionDataItem {
    static constexpr std::string_view tableName = "MissionData";

    std::string missionId;
    int missionTime = 0;
    std::string mark;
    int missionType = 0;
    std::string gameSettings;  // the ids in order, separated by commas
};

using MissionData = Table<MissionDataItem>;

class MissionDataMgr : public TableMgr<MissionDataItem> {
public:
    // The row of each id in a comma list; a miss leaves an empty entry.
    static std::vector<Row<MissionDataItem>> GetMissionDatas(std::string_view stageMissInfo);
};

}  // namespace game
