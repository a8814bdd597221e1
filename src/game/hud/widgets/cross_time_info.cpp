/*
 * Shows the running lap time as the stage clock's time less the stage time at which the lap began.
 * Init has to supply the clock before the first step in a lap. BeginLap records the start,
 * OnPhysicsStep redraws while the lap number is in range, and Stop draws once more and ends the
 * updates.
 */
#include "game/hud/widgets/cross_time_info.h"

#include <fmt/format.h>

#include "game/core/helpers/json_helper.h"
#include "game/core/helpers/time_helper.h"
#include "game/data/config/fight_consts.h"
#include "game/hud/widgets/fight_time_mgr.h"

namespace game {

void CrossTimeInfo::Init(const engine::Ref<FightTimeMgr>& clock) {
    timeMgr = clock;
    BeginLap(0, 0);
}

void CrossTimeInfo::UpdateUi(float curTime, int curCircle) {
    ForAllCopies(&CrossTimeInfo::BeginLap, curTime, curCircle);
}

void CrossTimeInfo::BeginLap(float curTime, int curCircle) {
    curCircleTime = curTime;
    curCircleIdx = curCircle;
    canUpdate = true;
    // Lap 0 is outside the range that OnPhysicsStep draws, so it is drawn here; later laps wait
    // for the next step.
    if (curCircle == 0) Show(0);
}

void CrossTimeInfo::Stop() {
    ForAllCopies([](CrossTimeInfo& timer) {
        timer.canUpdate = false;
        timer.Show(timer.LapTime());
    });
}

void CrossTimeInfo::OnPhysicsStep() {
    const bool isInLap = curCircleIdx >= 1 && curCircleIdx <= FightConsts::maxGroundCrossCircle();
    if (canUpdate && isInLap) Show(LapTime());
}

float CrossTimeInfo::LapTime() const {
    return JsonHelper::RoundFixedTwo(timeMgr->GetCostTime() - curCircleTime);
}

void CrossTimeInfo::Show(float lapTime) const {
    SetText("Time", TimeHelper::FormatTime(lapTime));
    SetText("CurCircle", fmt::format("{}/{}", curCircleIdx, FightConsts::maxGroundCrossCircle()));
}

}  // namespace game
