#include "game/hud/widgets/fight_time_mgr.h"

#include "engine/scene/clock.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/text/text_3d.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/time_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/fight_manager.h"

namespace game {

namespace {

using engine::Clock;

constexpr int countdownSeconds = 20;
constexpr float digitStartScale = 300;
constexpr float digitEndScale = 150;
constexpr float digitShrinkSeconds = 0.7f;

}  // namespace

void FightTimeMgr::Init(float timeLimit, const NodeRef& countTr, bool showBg, bool showLeft) {
    timeTxtGo = GetNode().Find("LeftTime");
    finalTimeContent = countTr->At<engine::Text3D>("Time");
    At("Bg0")->SetActive(showBg);
    gameTimeLimit = timeLimit;
    isShowLeft = showLeft;
    ClearTimes();
}

// A clock started while the stage is paused counts from the end of that pause.
void FightTimeMgr::StartCountDown() {
    ForAllCopies([now = Clock::RealTime()](FightTimeMgr& clock) {
        clock.countStartTime = now;
        if (clock.isPause) clock.pauseStartTime = now;
        clock.isStarted = true;
    });
}

void FightTimeMgr::StopCountDown() {
    FightUIMgr::StopCrossTimeUpdate();
    ForAllCopies([](FightTimeMgr& clock) { clock.isStarted = false; });
}

void FightTimeMgr::OnPause(bool pause) {
    ForAllCopies(&FightTimeMgr::Pause, pause);
}

// Pauses do not nest: a second one leaves the start of the first as it is. A stopped clock keeps the pause
// too, for whatever starts it behind the pause panel; only the part of a pause after the start counts.
void FightTimeMgr::Pause(bool pause) {
    if (pause == isPause) return;
    isPause = pause;
    const float now = Clock::RealTime();
    if (pause) {
        pauseStartTime = now;
    } else if (isStarted) {
        pauseCostTime += now - std::exchange(pauseStartTime, 0.0f);
    } else {
        pauseStartTime = 0;
    }
}

void FightTimeMgr::Reset() {
    ForAllCopies(&FightTimeMgr::ClearTimes);
}

void FightTimeMgr::ClearTimes() {
    ShowTime(0, 0);
    isPause = false;
    curCostTime = countStartTime = pauseStartTime = pauseCostTime = 0;
}

float FightTimeMgr::GetLeftTimePercent() const {
    return gameTimeLimit > 0 ? (gameTimeLimit - curCostTime) / gameTimeLimit : 0;
}

// The layout is switched from the pause panel, where no step comes to bring the label up to date.
void FightTimeMgr::OnShown() {
    if (isStarted) ShowTime(gameTimeLimit - curCostTime, curCostTime);
}

void FightTimeMgr::OnPhysicsStep() {
    if (!isStarted || isPause) return;
    const float elapsed = Clock::RealTime() - countStartTime - pauseCostTime;
    const float left = gameTimeLimit - elapsed;
    // Every copy's label takes this step's time: the copy that passes the limit stops them all, and an eye
    // whose step had not come yet would otherwise keep the time of its last one.
    ForAllCopies([&](FightTimeMgr& clock) {
        clock.curCostTime = elapsed;
        clock.ShowLabel(left, elapsed);
    });
    ShowCountdown(left);
    if (left >= 0) return;
    StopCountDown();
    FightManager::OnFightEnd();
}

void FightTimeMgr::ShowTime(float left, float elapsed) {
    ShowLabel(left, elapsed);
    ShowCountdown(left);
}

void FightTimeMgr::ShowLabel(float left, float elapsed) {
    if (timeTxtGo) GuiHelper::SetGUILabel(timeTxtGo, TimeHelper::FormatTime(isShowLeft ? left : elapsed));
}

// Each copy that advances shows its own digit, with its own sound.
void FightTimeMgr::ShowCountdown(float left) {
    if (!timeTxtGo) return;
    const int secondsLeft = std::max(static_cast<int>(left), 0);
    if (secondsLeft <= countdownSeconds && secondsLeft != timeLeftTemp) ShowDigit(secondsLeft);
}

void FightTimeMgr::ShowDigit(int secondsLeft) {
    timeLeftTemp = secondsLeft;
    finalTimeContent->SetText(std::to_string(secondsLeft));
    GameHelper::PlayCountDownAudio();

    engine::Node& digit = finalTimeContent->GetNode();
    digit.SetActive(true);
    digit.SetLocalScale(engine::Vec3(digitStartScale));
    engine::Tween::KillOf(digit);
    auto shrink = engine::tween::Scale(digit, engine::Vec3(digitEndScale), digitShrinkSeconds);
    if (secondsLeft == 0) shrink.OnComplete(engine::Bind(this, &FightTimeMgr::ClearDigit));
}

void FightTimeMgr::ClearDigit() {
    finalTimeContent->SetText("");
    finalTimeContent->GetNode().SetActive(false);
}

}  // namespace game
