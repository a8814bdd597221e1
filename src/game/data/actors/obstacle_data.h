#pragma once

#include "game/data/config/table.h"

namespace game {

// An obstacle that hurts the craft.
struct ObStacleDataItem {
    static constexpr std::string_view tableName = "ObStacleData";

    std::string id;
    std::string roleId;
    int hurtPoint = 0;
    std::string startTrans;
    int hurtScore = 0;
};

using ObStacleData = Table<ObStacleDataItem>;

class ObStacleDataMgr : public TableMgr<ObStacleDataItem> {};

}  // namespace game
