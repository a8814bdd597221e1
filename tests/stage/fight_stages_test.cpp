#include "game/data/play/player_info.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/stage_data.h"
#include "game/flight/craft/main_role.h"
#include "game/hud/fight_ui_mgr.h"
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
    static int SavedStars() {
        return PlayerInfoStore::GetCurStageInfo(PlayerInfo::GetCurSaveType(), PlayerInfo::GetStageCount())
            ->starcount();
    }

    void BackToLevelSelect() {
        ClickWhenReady("SucessedPanel/Normal/btn/back");
        RunUntil([] { return !FightManager::IsInFightScene(); });
        RunSeconds(1);
    }

    void Win(int stageId, Manner manner) {
        support::StartStage(*this, std::to_string(stageId));
        Autopilot(*this, manner).FlyToEnd();
        RunUntilShown("SucessedPanel");
    }
};

class EachFightTest : public FightStagesTest, public testing::WithParamInterface<int> {};

TEST_P(EachFightTest, ACarefulPilotWinsInHalfTheTimeAndAQuickOneEarnsThreeStars) {
    Win(GetParam(), Manner::Careful());
    EXPECT_GT(FightUIMgr::GetLeftTimePercent(), 0.5f) << "the limit leaves a newcomer no room for mistakes";
    BackToLevelSelect();
    Win(GetParam(), Manner::Quick());
    EXPECT_EQ(SavedStars(), 3);
}

INSTANTIATE_TEST_SUITE_P(RealControl, EachFightTest, testing::Range(13001, 13009),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Simulated, EachFightTest, testing::Range(24001, 24004),
                         testing::PrintToStringParamName());

TEST_F(FightStagesTest, FifteenStarsOpenTheEndlessFightWhichIsFlownToItsClockAndSaved) {
    const auto endless = [] { return PlayerInfoStore::GetCurStageInfo(SaveGameType::FightEndless, 1); };
    support::StartToMenu(*this);
    for (int stageId = 13001; stageId <= 13005; ++stageId) {
        EXPECT_EQ(endless()->lockinfo(), "1");
        Win(stageId, Manner::Quick());
        BackToLevelSelect();
    }
    ASSERT_EQ(PlayerInfoStore::GetTotalStarCountByType(SaveGameType::FightNormal), 15);

    EXPECT_EQ(endless()->lockinfo(), "0");
    support::StartStage(*this, "14001");
    Autopilot(*this).FlyToEnd();
    RunUntilShown("SucessedPanel");

    EXPECT_EQ(PlayerInfo::GetCurPlayMode(), PlayMode::FightEndless);
    EXPECT_NEAR(FightUIMgr::GetCostTime(), PlayerInfo::GetStageData()->stageTime, 0.1);
    EXPECT_TRUE(FightManager::GetNextTarget()) << "the waves ran out before the clock";
    EXPECT_GT(endless()->hightscore(), PlayerInfo::GetStageData()->overCondition1);
    EXPECT_EQ(endless()->starcount(), 3);
}

TEST_F(FightStagesTest, ACraftThatSitsStillInAHardFightIsShotDown) {
    support::StartStage(*this, "13008");
    RunUntilShown("LoseGamePanel", 120);
    EXPECT_EQ(FightManager::GetMainRole()->Hp(), 0);
    EXPECT_EQ(SavedStars(), 0);
}

}  // namespace
}  // namespace game
