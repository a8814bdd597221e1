/*
 * Flies fight stages with an autopilot, or leaves the craft idle, and checks the result panel, the
 * saved stars, the clock and the drones. The fixture's Win starts a stage, flies it to its end and
 * waits for the success panel; BackToLevelSelect then has to leave the stage before the next one
 * is started. The drones' places and the kill count are read from NpcRoot, and ExpectStandstill
 * compares them across a stretch of time to show that a finished stage is at rest.
 */
#include "game/data/play/player_info.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/stage_data.h"
#include "game/flight/craft/main_role.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/combat/npc.h"
#include "game/stage/combat/npc_mgr.h"
#include "game/stage/fight_manager.h"
#include "support/autopilot/autopilot.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using support::Autopilot;
using support::Manner;

class FightStagesTest : public support::GameTest {
protected:
    // Reads the entry of the stage PlayerInfo is set to at the moment, so starting another stage
    // changes which stars it returns.
    static int SavedStars() {
        return PlayerInfoStore::GetCurStageInfo(PlayerInfo::GetCurSaveType(), PlayerInfo::GetStageCount())
            ->starcount();
    }

    // Needs the success panel to be open, and returns a second after the fight scene has been
    // left.
    void BackToLevelSelect() {
        ClickWhenReady("SucessedPanel/Normal/btn/back");
        RunUntil([] { return !FightManager::IsInFightScene(); });
        RunSeconds(1);
    }

    // Where each drone is, in the order they were made.
    std::vector<engine::Vec3> Drones() const {
        // Holds copies of the positions, not the nodes, so a later call can be compared with it. A
        // drone added or removed changes the length and shows up as a difference too.
        std::vector<engine::Vec3> places;
        for (const auto& npc : Find("NpcRoot")->GetAllInChildren<Npc>())
            places.push_back(npc->GetNode().Position());
        return places;
    }
    int Kills() const { return Find("NpcRoot")->Get<NpcMgr>()->GetKillNpcCount(); }

    // Behind a result nothing moves or scores.
    void ExpectStandstill(double seconds) {
        // Compared for exact equality below, so even a slight drift of one drone fails.
        const auto places = Drones();
        const int kills = Kills();
        RunSeconds(seconds);
        EXPECT_EQ(Drones(), places);
        EXPECT_EQ(Kills(), kills);
    }

    // Returns with the success panel up and the stage still loaded.
    void Win(int stageId, Manner manner) {
        support::StartStage(*this, std::to_string(stageId));
        Autopilot(*this, manner).FlyToEnd();
        RunUntilShown("SucessedPanel");
    }
};

// The parameter is the stage id, so each stage is a test of its own and a failure names it.
class EachFightTest : public FightStagesTest, public testing::WithParamInterface<int> {};

TEST_P(EachFightTest, ACarefulPilotWinsInHalfTheTimeAndAQuickOneEarnsThreeStars) {
    Win(GetParam(), Manner::Careful());
    // The value is a fraction of the limit: with 120 s allowed, the careful flight must win before
    // 60 s. It is read before the stage is left.
    EXPECT_GT(FightUIMgr::GetLeftTimePercent(), 0.5f) << "the limit leaves a newcomer no room for mistakes";
    BackToLevelSelect();
    Win(GetParam(), Manner::Quick());
    EXPECT_EQ(SavedStars(), 3);
}

// Range leaves out its end: this runs 13001 to 13008, eight stages, and the next one 24001 to
// 24003.
INSTANTIATE_TEST_SUITE_P(RealControl, EachFightTest, testing::Range(13001, 13009),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Simulated, EachFightTest, testing::Range(24001, 24004),
                         testing::PrintToStringParamName());

TEST_F(FightStagesTest, FifteenStarsOpenTheEndlessFightWhichIsFlownToItsClockAndSaved) {
    // Looks the entry up at each call, so it shows what the latest win has saved.
    const auto endless = [] { return PlayerInfoStore::GetCurStageInfo(SaveGameType::FightEndless, 1); };
    support::StartToMenu(*this);
    for (int stageId = 13001; stageId <= 13005; ++stageId) {
        // Checked before each win, with 0, 3, 6, 9 and 12 stars; the fifth win makes 15 and opens
        // the stage.
        EXPECT_EQ(endless()->lockinfo(), "1");
        Win(stageId, Manner::Quick());
        BackToLevelSelect();
    }
    // Stops the test here if a star is missing, since the endless stage would still be locked.
    ASSERT_EQ(PlayerInfoStore::GetTotalStarCountByType(SaveGameType::FightNormal), 15);

    EXPECT_EQ(endless()->lockinfo(), "0");
    support::StartStage(*this, "14001");
    Autopilot(*this).FlyToEnd();
    RunUntilShown("SucessedPanel");

    EXPECT_EQ(PlayerInfo::GetCurPlayMode(), PlayMode::FightEndless);
    // The time spent equals the limit, so it was the clock that ended the fight and not a lack of
    // drones.
    EXPECT_NEAR(FightUIMgr::GetCostTime(), PlayerInfo::GetStageData()->stageTime, 0.1);
    EXPECT_TRUE(FightManager::GetNextTarget()) << "the waves ran out before the clock";
    EXPECT_GT(endless()->hightscore(), PlayerInfo::GetStageData()->overCondition1);
    EXPECT_EQ(endless()->starcount(), 3);
}

TEST_F(FightStagesTest, ACraftThatSitsStillInAHardFightIsShotDown) {
    support::StartStage(*this, "13008");
    RunUntilShown("LoseGamePanel", 120);
    // The same panel also follows when the time runs out; zero hit points show that the craft was
    // shot down.
    EXPECT_EQ(FightManager::GetMainRole()->Hp(), 0);
    EXPECT_EQ(SavedStars(), 0);
}

// The craft sits still, and the stage is lost on its clock, and then by the craft being shot down. A later
// end, as when a missile in flight finishes the last drone, leaves it as it is.
TEST_F(FightStagesTest, NothingStirsBehindAMissionFailedWhateverEndsTheStageLater) {
    support::StartStage(*this, "13001");
    // Waits for the button and not just the panel, for up to 5 s past the stage's limit.
    RunUntilShown("LoseGamePanel/Normal/btn/exit", PlayerInfo::GetStageData()->stageTime + 5);
    ExpectStandstill(3);

    ClickWhenReady("LoseGamePanel/Normal/btn/playAG");
    RunUntil([] { return FightManager::GetCurState() == FightState::Started; });
    // Taken once the restarted stage is running, so that the difference below comes from flight
    // and not from the drones being set up again. It also shows that ExpectStandstill can tell
    // moving drones from still ones.
    const auto places = Drones();
    RunSeconds(1);
    EXPECT_NE(Drones(), places) << "the drones fly again after a restart";

    FightManager::GetMainRole()->OnBeAttack(FightManager::GetMainRole()->MaxHp());
    RunUntilShown("LoseGamePanel/Normal/btn/exit");
    // Stands in for the late end: the stage is already lost when this arrives.
    FightManager::OnFightEnd();
    ExpectStandstill(3);
}

TEST_F(FightStagesTest, TheEndlessFightWonOnItsClockKillsNoMoreBehindItsResult) {
    support::StartStage(*this, "14001");
    Autopilot(*this).FlyToEnd();
    RunUntilShown("SucessedPanel/Normal/btn/back");
    // Targets are still left when this fight's clock stops, so kills could go on behind the panel;
    // 20 s gives missiles in flight time to land.
    ExpectStandstill(20);
}

}  // namespace
}  // namespace game
