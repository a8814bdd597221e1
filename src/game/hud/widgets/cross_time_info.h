#pragma once

#include "game/hud/widgets/hud_widget.h"

namespace game {

class FightTimeMgr;

// The lap timer of a ground race: the time of the lap being flown, and which lap that is.
class CrossTimeInfo : public HudWidget<CrossTimeInfo> {
public:
    void Init(const engine::Ref<FightTimeMgr>& clock);

    // Lap `curCircle`, counted from 1, began at the stage time `curTime`. Lap 0 clears the display.
    void UpdateUi(float curTime, int curCircle);
    // Freezes the display at the lap's time so far.
    void Stop();

    void OnPhysicsStep() override;

private:
    void BeginLap(float curTime, int curCircle);
    void Show(float lapTime) const;
    float LapTime() const;

    engine::Ref<FightTimeMgr> timeMgr;
    float curCircleTime = 0;
    int curCircleIdx = 0;
    bool canUpdate = false;
};

}  // namespace game
