#pragma once

#include "game/data/config/table.h"

namespace game {

// A set of settings and simulator tunings: the defaults of a new profile, or their lower or upper bounds.
struct SimuCtrlArgsItem {
    static constexpr std::string_view tableName = "SimuCtrlArgs";

    std::string ctrlId;
    float camAngle = 0;  // degrees of camera tilt
    bool openOsd = false;
    bool openSnow = false;
    bool bgAudio = false;
    bool effectAudio = false;
    float maxThro = 0;
    float pitchSp = 0;
    float rollSp = 0;
    float yawSp = 0;
    float pitchAngle = 0;  // the largest tilt in degrees
    float rollAngle = 0;
    std::string spPitchPid;  // "P,I,D", like those below; in a row of bounds, the one bound of every gain
    std::string spRollPid;
    std::string spYawPid;
    std::string anglePitchPid;
    std::string angleRollPid;
    std::string angleYawPid;
};

using SimuCtrlArgs = Table<SimuCtrlArgsItem>;

class SimuCtrlArgsMgr : public TableMgr<SimuCtrlArgsItem> {
public:
    static Row<SimuCtrlArgsItem> GetMaxParamSettings();
};

}  // namespace game
