#pragma once

#include "game/hud/widgets/hud_widget.h"

namespace engine {
class Text3D;
}

namespace game {

// The stage clock. It measures real time less the pauses, counts down the last seconds of the time limit
// with a large digit, and ends the stage when the limit is passed. It advances with the physics steps.
class FightTimeMgr : public HudWidget<FightTimeMgr> {
public:
    // `countTr` holds the countdown digit. With `showLeft` the label shows the time that remains.
    void Init(float timeLimit, const NodeRef& countTr, bool showBg, bool showLeft);

    void StartCountDown();
    void StopCountDown();
    void OnPause(bool pause);
    // Back to zero. A running clock is not stopped by this.
    void Reset();

    float GetCostTime() const { return curCostTime; }
    float GetLeftTimePercent() const;

    void OnShown() override;
    void OnPhysicsStep() override;

private:
    void Pause(bool pause);
    void ClearTimes();
    void ShowTime(float left, float elapsed);
    void ShowLabel(float left, float elapsed);
    void ShowCountdown(float left);
    void ShowDigit(int secondsLeft);
    void ClearDigit();

    NodeRef timeTxtGo;
    engine::Ref<engine::Text3D> finalTimeContent;

    // Seconds; the moments are real time since start-up.
    float gameTimeLimit = 0;
    float countStartTime = 0;
    float pauseStartTime = 0;
    float pauseCostTime = 0;
    float curCostTime = 0;

    int timeLeftTemp = 0;  // the countdown digit shown last
    bool isStarted = false;
    bool isPause = false;
    bool isShowLeft = false;
};

}  // namespace game
