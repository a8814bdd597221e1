/*
 * Checks the stage clock through the time the HUD manager reports and the texts the HUD prints:
 * elapsed time across pauses, the last digits of the count-down, the end of the stage at its
 * limit, and the lap timer. Each test flies a stage first, then lets time pass in measured runs
 * and compares. The expected values are sums of the unpaused runs before them, so a run added or
 * moved inside a test changes the numbers that follow it.
 */
#include "engine/ui/text/text_3d.h"
#include "game/core/helpers/time_helper.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/stage_data.h"
#include "hud/hud_test.h"
#include "support/autopilot/autopilot.h"

namespace game {
namespace {

constexpr float step = 0.04f;  // seconds: the clock may lag by a physics step and a frame

using ClockTest = HudTest;

TEST_F(ClockTest, LeavesOutPausesAndSurvivesASwitchOfLayout) {
    // The clock of a collecting stage does not start by itself, as the next test shows, so
    // counting begins exactly at StartCountDown.
    Fly(collecting);
    FightUIMgr::PauseTimeCount(true);
    RunSeconds(2);
    FightUIMgr::PauseTimeCount(false);  // a pause over before the start leaves nothing to count
    FightUIMgr::StartCountDown();
    RunSeconds(5);
    FightUIMgr::PauseTimeCount(true);
    RunSeconds(3);
    // Neither a second pause nor a switch of layout may restart the clock: of the 5 + 3 + 3
    // seconds since the start, only the first 5 count.
    FightUIMgr::PauseTimeCount(true);
    UseGoggles();
    RunSeconds(3);
    EXPECT_NEAR(FightUIMgr::GetCostTime(), 5, step);
    EXPECT_NE(Reading("TopCenter/AllTime/LeftTime"), "00:00:00.00");

    FightUIMgr::PauseTimeCount(false);
    FightUIMgr::PauseTimeCount(false);
    // 5 + 4.5 gives 9.5 seconds, in the middle of a printed second, so the "09." prefix holds
    // whichever way the step falls.
    RunSeconds(4.5);
    EXPECT_NEAR(FightUIMgr::GetCostTime(), 9.5, step);
    EXPECT_THAT(Label("FightUIPanel/Goggle/Right/TopCenter/AllTime"), testing::StartsWith("00:00:09."));
    EXPECT_NEAR(FightUIMgr::GetLeftTimePercent(), 1 - 9.5 / PlayerInfo::GetStageData()->stageTime, 0.001);

    FightUIMgr::Clear();
    EXPECT_EQ(FightUIMgr::GetCostTime(), 0);
    EXPECT_FALSE(FightUIMgr::GetCpMarkGo("Mark"));
}

TEST_F(ClockTest, ACollectingStageWaitsForTheFirstGiftThenCountsDownAndEnds) {
    Fly(collecting);
    RunSeconds(3);
    EXPECT_EQ(FightUIMgr::GetCostTime(), 0);
    support::Autopilot(*this, support::Manner::Careful())
        .FlyUntil([] { return FightUIMgr::GetCostTime() > 0; }, 30);
    drone.SetSticks({.climb = 1});
    EXPECT_GT(FightManager::GetMainRole()->Score(), 0);
    EXPECT_EQ(Reading("TopCenter/ScoreInfo/Score"), std::to_string(FightManager::GetMainRole()->Score()));

    const auto digit = Hud("Normal/TimeCount/Time")->Get<engine::Text3D>();
    const auto limit = static_cast<float>(PlayerInfo::GetStageData()->stageTime);
    for (const auto& [left, text] :
         {std::pair{21.2f, ""}, {20.5f, "20"}, {7.5f, "7"}, {0.9f, "0"}, {0.1f, ""}}) {
        // Each wait is worked out from the clock's own reading, so small errors don't add up over
        // the rows. The digit is the time left rounded down (20.5 shows 20, 0.9 shows 0), and it
        // is blank at 21.2 and again at 0.1.
        RunSeconds(limit - left - FightUIMgr::GetCostTime());
        EXPECT_EQ(digit->GetText(), text) << left;
    }
    EXPECT_EQ(FightManager::GetCurState(), FightState::Started);
    // About 0.1 s was left, so this run passes the limit by roughly another 0.1 s.
    RunSeconds(0.2);
    EXPECT_EQ(FightManager::GetCurState(), FightState::Over);
    EXPECT_FALSE(Has("ResetPosBtn/Bg"));

    FightUIMgr::ResetProgress();
    EXPECT_EQ(Reading("TopCenter/AllTime/LeftTime"), "00:00:00.00");
    EXPECT_TRUE(Has("ResetPosBtn/Bg"));
}

// In the goggles both eyes' clocks step; the one that passes the limit stops the other.
TEST_F(ClockTest, InTheGogglesEveryCopyEndsOnTheTimeTheStageIsJudgedBy) {
    Fly(fight);
    FightManager::PauseNpces();
    UseGoggles();
    RunSeconds(1.5);
    EXPECT_EQ(Reading("TopCenter/AllTime/LeftTime"), TimeHelper::FormatTime(FightUIMgr::GetCostTime()));

    const auto limit = static_cast<float>(PlayerInfo::GetStageData()->stageTime);
    RunUntil([] { return FightManager::GetCurState() == FightState::Over; }, limit + 1, "the time limit");
    // The clock stops on the step that passes the limit, so the final time lies a little above it
    // and the text must show that same value.
    EXPECT_GT(FightUIMgr::GetCostTime(), limit);
    const std::string shown = Reading("TopCenter/AllTime/LeftTime");
    EXPECT_EQ(shown, TimeHelper::FormatTime(FightUIMgr::GetCostTime()));
    RunSeconds(1);
    EXPECT_EQ(Reading("TopCenter/AllTime/LeftTime"), shown);
}

TEST_F(ClockTest, TheLapTimerCountsFromTheLapsStartAndFreezesWithTheClock) {
    Fly(groundRace);
    EXPECT_EQ(Reading("TopCenter/SingleTime/CurCircle"), "0/3");
    FightUIMgr::StartCountDown();
    RunSeconds(4);
    // The second argument is the lap shown as "2/3" below. The call also restarts the lap timer at
    // 4 s, so 1.5 s later it reads 1 second and not 5.
    FightUIMgr::UpdateCrossInfo(4, 2);
    RunSeconds(1.5);
    EXPECT_THAT(Label("TopCenter/SingleTime/Time"), testing::StartsWith("00:00:01."));

    FightUIMgr::StopCountDown();
    RunSeconds(2);
    EXPECT_THAT(Reading("TopCenter/SingleTime/Time"), testing::StartsWith("00:00:01."));
    EXPECT_EQ(Reading("TopCenter/SingleTime/CurCircle"), "2/3");
    FightUIMgr::UpdateCrossInfo(0, 0);
    EXPECT_EQ(Reading("TopCenter/SingleTime/Time"), "00:00:00.00");
}

}  // namespace
}  // namespace game
