#pragma once

#include "game/data/config/table.h"

namespace game {

// One gift of a collecting stage.
struct GiftDataItem {
    static constexpr std::string_view tableName = "GiftData";

    std::string id;
    std::string roleId;
    int score = 0;
    std::string startTrans;  // "x,y,z,yaw"
    int canEmit = 0;
    std::string emitedIds;  // gifts that appear when this one is taken, separated by commas
    int moveType = 0;       // 1 goes to and fro, 2 circles, anything else stays
    std::string moveArgs;   // the far end "x,y,z", or the circle's "x,y,z,radius"
    float timeLimit = 0;    // seconds that a time-limited gift stays
    int isTimeLimited = 0;  // 1 for yes
};

using GiftData = Table<GiftDataItem>;

class GiftDataMgr : public TableMgr<GiftDataItem> {};

}  // namespace game
