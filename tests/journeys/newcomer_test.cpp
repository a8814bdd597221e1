/*
 * Plays whole journeys through the game, from a start to a result or back to the menu, and checks
 * the progress, the settings and the recovery from a lost link. A journey over two runs plays the
 * first in a process of its own and the second in the test's process, so that what the second
 * finds must have been saved by the first. Most steps wait for a panel to be ready before acting
 * on it, which lets journeys be put together from the same few helpers.
 */
#include "engine/platform/application.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/stage_data.h"
#include "game/data/texts/language_data.h"
#include "game/stage/fight_manager.h"
#include "support/autopilot/autopilot.h"
#include "support/game_test.h"
#include "support/menu_walker.h"
#include "support/own_process.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using namespace support;

// Plays as a player does, by clicks, keys and sticks alone.
class Journey : public GameTest {
protected:
    // InCopy picks the panel's copy for the layout in use, so the same steps serve the normal and
    // the goggle layout.
    void ClickIn(std::string_view panel, std::string_view path) { ClickWhenReady(InCopy(panel, path)); }

    void WaitForReadyPanel() {
        RunUntilShown("ReadyPanel");
        RunSeconds(0.5);
    }

    void EnterFirstRace() {
        OpenEntrance(*this, EntranceType::Cross);
        PressPlay(*this);
        WaitForReadyPanel();
    }

    void PauseAndLeave() {
        ClickIn("FightUIPanel", "PauseBtn");
        ClickIn("PausePanel", "content/btn/exit");
        // Waits until the scene has been left, not just until the panel has closed, because
        // callers go straight on with the menu.
        RunUntil([] { return !FightManager::IsInFightScene(); });
        RunSeconds(1);
    }

    // Plays in a separate process so that static state, such as that of PlayerInfo, cannot carry
    // over into the run that follows. A failed expectation in there does not fail the test here by
    // itself, so the outcome comes back as the returned bool.
    void InAnEarlierRun(const std::function<void()>& play) {
        EXPECT_TRUE(RunInOwnProcess([&] {
            play();
            Quit();
            // Taken after Quit, so that errors raised while quitting count too, and in the process
            // that gathered them.
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
            return !HasFailure();
        }));
    }

    void PlayForTheFirstTime(const std::string& language, bool goggles) {
        Start();
        ClickWhenReady("LanSettingsPanel/Panel/Content/" + language);
        ClickWhenReady("LanSettingsPanel/Panel/Content/OkBtn");
        RunUntilShown("InitMain");
        SwitchLayout(*this, goggles);

        EnterFirstRace();
        PressStart(*this);
        Autopilot(*this).FlyToEnd();
        ClickIn("SucessedPanel", "btn/next");
        WaitForReadyPanel();
        EXPECT_EQ(PlayerInfo::GetStageData()->stageId, "11002");
        // This second race is left after five seconds, unfinished. It earns no stars, which is why
        // the next run expects 3 in total, with the second tile open and the third still locked.
        PressStart(*this);
        Autopilot(*this).FlyFor(5);
        PauseAndLeave();

        ClickIn("SelectedItemPanel", "ReturnBtn");
        RunSeconds(1);
        PressKey(engine::Key::Escape);
        ClickIn("MessageBox", "EnsureBtn");
        // Confirming the box merely requests the quit; InAnEarlierRun carries it out once this
        // method has returned.
        EXPECT_TRUE(engine::Application::QuitRequested());
    }

    void ExpectTheProgressKept() {
        Start();
        OpenEntrance(*this, EntranceType::Cross);
        EXPECT_EQ(Label(InCopy("SelectedItemPanel", "StarCount")), "3/27");
        EXPECT_FALSE(IsShown(TilePath(2) + "/Lock"));
        EXPECT_TRUE(IsShown(TilePath(3) + "/Lock"));
        EXPECT_GT(PlayerInfoStore::TotalDis(), 50);
    }
};

TEST_F(Journey, FromTheFirstStartToASavedRaceInEnglish) {
    InAnEarlierRun([this] { PlayForTheFirstTime("English", false); });
    ExpectTheProgressKept();
    EXPECT_TRUE(IsShown("SelectedItemPanel/Normal"));
    EXPECT_EQ(PlayerInfoStore::Language(), LanguageType::English);
}

TEST_F(Journey, FromTheFirstStartToASavedRaceInChineseWithGoggles) {
    InAnEarlierRun([this] { PlayForTheFirstTime("Chinese", true); });
    ExpectTheProgressKept();
    // SwitchLayout is not called in this run, so the goggle copy can show only because the earlier
    // run's choice was kept.
    EXPECT_TRUE(IsShown("SelectedItemPanel/Goggle"));
    EXPECT_EQ(PlayerInfoStore::Language(), LanguageType::Chinese);
}

TEST_F(Journey, ARaceLostOnTimeIsPlayedAgainAndWon) {
    StartToMenu(*this);
    EnterFirstRace();
    PressStart(*this);
    Autopilot(*this).FlyFor(8);
    // Eight seconds are already flown, so the full stage time is ample as a limit: of 60 seconds,
    // say, 52 would be left.
    RunUntilShown("LoseGamePanel", PlayerInfo::GetStageData()->stageTime);
    EXPECT_EQ(PlayerInfoStore::TotalStarCount(), 0);

    ClickIn("LoseGamePanel", "btn/playAG");
    RunUntil([] { return FightManager::GetCurState() == FightState::Started; });
    Autopilot(*this).FlyToEnd();
    ClickIn("SucessedPanel", "btn/back");
    RunUntilShown("SelectedItemPanel");
    EXPECT_EQ(PlayerInfoStore::TotalStarCount(), 3);
}

TEST_F(Journey, FreeFlightFollowsTheKeyboardAndLeadsBackToTheMenu) {
    StartToMenu(*this);
    OpenEntrance(*this, EntranceType::Free);
    RunUntil([] { return FightManager::GetCurState() == FightState::Started; });
    // Held by value, so it keeps the starting point while the player moves on.
    const engine::Vec3 start = FightManager::GetPlayerTr()->Position();
    HoldKey(engine::Key::Up);
    RunSeconds(5);
    HoldKey(engine::Key::Up, false);
    // More than 300 along z in 5 seconds is an average speed above 60 a second.
    EXPECT_GT(FightManager::GetPlayerTr()->Position().z, start.z + 300);

    PauseAndLeave();
    OpenEntrance(*this, EntranceType::Collect);
    EXPECT_TRUE(CanClick(InCopy("SelectedItemPanel", "StageInfo/Content/play")));
}

TEST_F(Journey, TheLinkIsMissedAtStartLostInAMenuAndLostInFlight) {
    // Loses the link, waits for the timeout text, leaves the link down for five more seconds and
    // restores it. The last wait matters, since callers click on what the loading panel would
    // cover.
    const auto loseAndRegain = [this] {
        drone.DropLink();
        RunUntilShown("NetLoading");
        EXPECT_THAT(
            Labels("NetLoading"),
            testing::Contains(LanguageDataMgr::GetLanguageTxt(LanguageId::CONNECT_VIDEO_SRC_TIMEOUT)));
        RunSeconds(5);
        drone.RestoreLink();
        RunUntil([this] { return !IsShown("NetLoading"); });
    };
    // The link is down before the start, so the menu has to hold back until the first
    // loseAndRegain restores it. The second call loses the link with the menu open.
    drone.DropLink();
    StartToMenu(*this);
    EXPECT_FALSE(IsShown("InitMain"));
    loseAndRegain();
    RunUntilShown("InitMain");
    loseAndRegain();

    EnterFirstRace();
    PressStart(*this);
    loseAndRegain();
    // A link lost in flight must not throw the player back to the menu; the same race goes on and
    // can still be won.
    EXPECT_FALSE(IsShown("InitMain"));
    Autopilot(*this).FlyToEnd();
    RunUntilShown("SucessedPanel");
}

}  // namespace
}  // namespace game
