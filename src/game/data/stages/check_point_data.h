#pragma once

#include "game/data/config/table.h"

namespace game {

// One checkpoint of a racing course.
struct CheckPointDataItem {
    static constexpr std::string_view tableName = "CheckPointData";

    std::string id;
    std::string roleId;  // its model and effects
    int type = 0;        // 1 is flown through, anything else is circled
    int score = 0;
    std::string startTrans;  // "x,y,z,yaw" or "x,y,z,pitch,yaw,roll"
    std::string inputDot;    // points that bend the guide lamps leading here, separated by semicolons
    std::string inputFlag;
    std::string curveAngle;
    int hurtPoint = 0;  // damage of a crash into it
    int rotateCnt = 0;  // entries and exits that pass a circled checkpoint
    int willDes = 0;    // 1 hides its lamps
    int IsTopMark = 0;
};

using CheckPointData = Table<CheckPointDataItem>;

class CheckPointDataMgr : public TableMgr<CheckPointDataItem> {};

}  // namespace game
