/*
 * Drives the panels around a stage, from the ready panel through pause to the result, by clicking
 * nodes and then reading labels, visibility and the fight state. A test first brings the game to
 * the menu or into a stage, and lets game time pass before checking what a click led to. The fight
 * state, the clock and the position fix are read through static members of the game, so what a
 * check sees depends on the steps run before it.
 */
#include "game/data/profile/pass_stage_save_info.h"
#include "game/flight/link/drone_protocol.h"
#include "game/hud/panels/pause_panel.h"
#include "game/hud/panels/ready_panel.h"
#include "game/hud/panels/sim_ready_panel.h"
#include "hud/hud_test.h"
#include "support/autopilot/autopilot.h"

namespace game {
namespace {

using testing::ElementsAre;

class StagePanelsTest : public HudTest {
protected:
    static bool IsPlaying() { return FightManager::GetCurState() == FightState::Started; }

    void FlyUntilTheClockRuns() {
        // Waiting for more than half a second on the clock leaves a time other than zero, without
        // which the checks for a held or a reset clock would prove nothing.
        support::Autopilot(*this).FlyUntil([] { return FightUIMgr::GetCostTime() > 0.5f; }, 30);
    }

    void Pause() {
        Click("FightUIPanel/Normal/PauseBtn");
        // The tests go on with a plain Click on the pause panel, without a wait of their own, so
        // the panel must have come in by the time this returns.
        RunSeconds(0.6);
    }
};

TEST_F(StagePanelsTest, TheReadyPanelWaitsForAFixAndStartsOnceForBothEyes) {
    support::StartToMenu(*this);
    UseGoggles();
    // Without telemetry the fix stays as the test sets it.
    drone.DropLink();
    Find("LoadingRoot")->SetActive(false);  // which would report the lost link over the panel
    RunFrames(8);
    DroneProtocol::GPS_fix = 0;
    int starts = 0;
    ReadyPanel::Open([&] { ++starts; }, 2.5f, false);
    const std::string eye = "ReadyPanel/Goggle/Right/";

    ClickWhenReady(eye + "StartBtn/4");
    // The click came while the fix was 0. The start must be refused and not merely put off, hence
    // the wait before counting.
    RunSeconds(1.2);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(IsShown(eye + "GpsTips"));
    EXPECT_FALSE(IsShown(eye + "ReturnBtn"));
    // The angle brackets belong to the markup around the figure. With them the match is for
    // exactly 2.5, the value given to Open; 12.5 or 2.55 would not pass.
    EXPECT_THAT(Label(eye + "Tips"), testing::HasSubstr(">2.5<"));

    DroneProtocol::GPS_fix = 1;
    RunFrames(2);
    EXPECT_FALSE(IsShown(eye + "GpsTips"));
    // Two clicks in a row must still make one start. A counter shows a second callback, which a
    // flag would hide.
    Click(eye + "StartBtn/4");
    Click(eye + "StartBtn/4");
    RunSeconds(2);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(IsShown("ReadyPanel"));
}

TEST_F(StagePanelsTest, BehindTheReadyPanelAStageCanBeLeftButNotRestarted) {
    support::EnterStage(*this, collecting);
    // A restart asked for behind the ready panel must change nothing: three seconds later the
    // fight is still in its inited state.
    FightManager::PlayAgain();
    RunSeconds(3);
    EXPECT_TRUE(FightManager::IsFightInitedState());

    Click("ReadyPanel/Normal/ReturnBtn");
    RunSeconds(1);
    EXPECT_FALSE(FightManager::IsInFightScene());
    EXPECT_FALSE(IsShown("ReadyPanel"));
}

TEST_F(StagePanelsTest, ASimulatedFightShowsPartOfItsHudBehindTheReadyPanel) {
    // The same four paths must be absent before the start and present after it, so a mistyped path
    // cannot pass as a hidden node.
    const auto expectReadyGroup = [](bool isShown) {
        for (const auto* path : {"TopCenter/AllTime", "TopCenter/ScoreInfo", "BulletInfo", "ResetPosBtn/Bg"})
            EXPECT_EQ(Has(path), isShown) << path;
    };
    support::EnterStage(*this, "24001");
    RunUntilShown("ReadyPanel");
    EXPECT_TRUE(IsShown("FightUIPanel/Normal/FightHpInfo"));
    expectReadyGroup(false);

    support::PressStart(*this);
    expectReadyGroup(true);
}

TEST_F(StagePanelsTest, PausingHoldsTheClockAndLeadsOnBackToTheStartOrOut) {
    Fly(collecting);
    FlyUntilTheClockRuns();
    Pause();
    const float pausedAt = FightUIMgr::GetCostTime();
    RunSeconds(2);
    // Exact equality is meant: two seconds of pause must not add even one frame to the clock.
    EXPECT_EQ(FightUIMgr::GetCostTime(), pausedAt);
    Click("PausePanel/Normal/content/btn/continue");
    RunSeconds(1);
    // Paused at 0.8, say, the clock should now read about 1.8; had it counted the pause, it would
    // read at least 3.8.
    EXPECT_NEAR(FightUIMgr::GetCostTime(), pausedAt + 1, 0.1f);

    Pause();
    Click("PausePanel/Normal/content/btn/playAG");
    // Playing again leads back to before the start, so the clock still reads exactly 0 after three
    // seconds. The flight that follows shows that the stage can be started anew.
    RunSeconds(3);
    EXPECT_EQ(FightManager::GetMainRole()->Score(), 0);
    EXPECT_EQ(FightUIMgr::GetCostTime(), 0);
    FlyUntilTheClockRuns();

    Pause();
    Click("PausePanel/Normal/content/btn/exit");
    RunSeconds(1);
    EXPECT_FALSE(FightManager::IsInFightScene());
    EXPECT_FALSE(IsShown("PausePanel"));
}

TEST_F(StagePanelsTest, ThePausePanelOffersWhatSuitsTheMode) {
    support::EnterStage(*this, simulatedFreeFlight);
    const std::pair<PlayMode, std::vector<std::string>> offers[] = {
        {PlayMode::TakeOnOffTeachingMode, {"Back", "Settings"}},
        {PlayMode::ConnectDeviceTeachingMode, {"Back", "Resume"}},
        {PlayMode::FreeFlyMode, {"Back", "Settings", "Resume"}},
        {PlayMode::CrossingMode, {"Back", "Settings", "Retry", "Resume"}},
    };
    for (const auto& [mode, buttons] : offers) {
        // The same call opens the panel here and closes it at the end of the round, so the next
        // mode begins without one.
        PausePanel::HideOrShow(mode);
        RunUntilShown("PausePanel");
        EXPECT_EQ(Labels("PausePanel/Normal/content"), buttons);
        // In this table just ConnectDeviceTeachingMode keeps the fight running behind the panel.
        // As it comes second, it also shows that the fight paused in the first round is running
        // again.
        EXPECT_EQ(IsPlaying(), mode == PlayMode::ConnectDeviceTeachingMode);
        PausePanel::HideOrShow(mode);
    }
}

TEST_F(StagePanelsTest, ALostStageListsWhatWasMissedSavesNothingAndCanBeWonNextTime) {
    Fly(collecting);
    FlyUntilTheClockRuns();
    RunUntilShown("LoseGamePanel/Normal/btn/playAG", 100);
    EXPECT_THAT(Labels("LoseGamePanel/Normal/effectInfo"), ElementsAre("Score more than 750"));
    // The same query turns true after the win below, which shows that winning is what saves the
    // stage.
    EXPECT_FALSE(PassStageSaveInfo::GetPassInoData(collecting));

    Click("LoseGamePanel/Normal/btn/playAG");
    // No start is pressed after this restart; the fight has to reach Started by itself.
    RunUntil(IsPlaying);
    EXPECT_TRUE(Has("PauseBtn"));
    support::Autopilot(*this).FlyToEnd();
    ClickWhenReady("SucessedPanel/Normal/btn/back");
    RunUntil([] { return !FightManager::IsInFightScene(); });
    EXPECT_TRUE(PassStageSaveInfo::GetPassInoData(collecting));
}

TEST_F(StagePanelsTest, AResultTakesThePausePanelsPlace) {
    Fly(fight);
    Pause();
    // Ends the fight with the pause panel still open. The result has to replace that panel, and
    // the pause button must go as well.
    FightManager::OnFightEnd();
    RunUntilShown("LoseGamePanel/Normal/btn/exit");
    EXPECT_FALSE(IsShown("PausePanel"));
    EXPECT_FALSE(Has("PauseBtn"));
    EXPECT_THAT(Labels("LoseGamePanel/Normal/effectInfo"), ElementsAre(testing::StartsWith("Score")));

    Click("LoseGamePanel/Normal/btn/exit");
    RunUntil([] { return !FightManager::IsInFightScene(); });
}

TEST_F(StagePanelsTest, TheStartLightCallsBackOnGreen) {
    support::StartToMenu(*this);
    UIManager::InstantiateToNormalRoot(SimReadyPanel::templatePath, "SimReadyPanel", SimReadyPanel::OnInit);
    RunUntilShown("SimReadyPanel");
    int greens = 0;
    SimReadyPanel::ShowLight([&] { ++greens; });
    // Green is due between 3.9 and 3.9 + 0.3 = 4.2 seconds after ShowLight; the light must still
    // be up at the first and gone at the second.
    RunSeconds(3.9);
    EXPECT_TRUE(IsShown("TrafficLight"));
    EXPECT_EQ(greens, 0);
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("TrafficLight"));
    EXPECT_EQ(greens, 1);
}

}  // namespace
}  // namespace game
