/*
 * Takes the static fight manager through the life of a stage, from none loaded through start,
 * pause, win or death to restart, next stage and quit, and checks its state and the stored totals
 * on the way. Several tests start a stage from a list of gift names with StartWith and end it by
 * taking gifts; the simulated and the real flight go through support::StartStage. The craft's
 * score starts again at a restart, while the totals in PlayerInfoStore add up across runs.
 */
#include "game/core/ui/layouts.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/stage_data.h"
#include "game/stage/stage_info.h"
#include "stage/collecting_test.h"
#include "support/autopilot/autopilot.h"

namespace game {
namespace {

using FightManagerTest = CollectingTest;

// Measures the straight distance, so errors on the axes add up: being 0.6 off on all three gives
// 1.04 and fails.
MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 1;
}

TEST_F(FightManagerTest, OutsideAStageEverythingIsHarmless) {
    for (const auto operation :
         {FightManager::OnFightEnd, FightManager::OnMainRoleDie, FightManager::PlayAgain,
          FightManager::ResetProgress, FightManager::Fire, FightManager::PauseNpces, FightManager::Clear}) {
        operation();
    }
    // Without a stage a pause must not stick: the state read below is still None, not Paused.
    FightManager::Pause(true);
    FightManager::PauseRemoteInput(false);
    EXPECT_EQ(FightManager::GetCurState(), FightState::None);
    EXPECT_FALSE(FightManager::IsCanReceiveRemoteInput());
    EXPECT_FALSE(FightManager::GetNextTarget());
    EXPECT_EQ(FightManager::GetSplitUIPos({1, 2, 3}, UILogicType::GoggleLeft), Vec3());
}

TEST_F(FightManagerTest, PlayBeginsBeforeTheFirstTargetAndMarksLandOnIt) {
    // Set before the start, which places GiftRoot by it: a setting of 2 comes out as y = 20.
    PlayerInfoStore::SetFlyHeight(2);
    StartWith("big,small");
    EXPECT_THAT(Find("GiftRoot")->Position(), IsNear(Vec3(0, 20, 0)));
    EXPECT_THAT(Craft().GetNode().Position(),
                IsNear(Vec3(300, 100, -PlayerInfo::GetStageData()->firstDistance)));

    // Half-way from the middle of the picture to its top right corner.
    const float up = 50 * std::tan(glm::radians(30.0f));
    // In a 60 degree view the picture reaches 57.7 up at depth 100; up is half of that, 28.9, and
    // x is widened by 1136 / 640 to 51.2. The goggle results fit halves centred at -284 and 284:
    // -284 + 142 = -142 and 284 + 142 = 426.
    const Vec3 point = Craft().GetNode().ToWorld({up * 1136 / 640, up, 100});
    EXPECT_THAT(FightManager::GetSplitUIPos(point, UILogicType::NormalPart), IsNear(Vec3(284, 160, 0)));
    EXPECT_THAT(FightManager::GetSplitUIPos(point, UILogicType::GoggleLeft), IsNear(Vec3(-142, 90, 0)));
    EXPECT_THAT(FightManager::GetSplitUIPos(point, UILogicType::GoggleRight), IsNear(Vec3(426, 90, 0)));
}

TEST_F(FightManagerTest, InSimulatedControlTheOtherCraftFliesFromWhereItStands) {
    support::StartStage(*this, stageId, CtrlMode::SimulationByPhysic);
    EXPECT_EQ(FightManager::GetPlayerTr(), Find("PlayerRoot/PlayerSimulation"));
    EXPECT_FALSE(IsShown("PlayerRoot/Player"));
    EXPECT_EQ(Find("GiftRoot")->Position(), Vec3(0, PlayerInfoStore::FlyHeight(), 0));
    EXPECT_THAT(FightManager::GetNextTarget()->Position(), IsNear(Vec3(-280, 100, -330)));
    // This craft is not put firstDistance before the target, which is some 444 away from the
    // origin; it starts near the origin.
    EXPECT_LT(glm::length(FightManager::GetPlayerTr()->Position()), 50);
}

TEST_F(FightManagerTest, ASecondPauseKeepsWhatTheFirstRemembered) {
    StartWith("small");
    FightManager::Pause(true);
    // If this call remembered the current state again, it would store Paused, and Pause(false)
    // would return to that and not to Started.
    FightManager::Pause(true);
    EXPECT_EQ(FightManager::GetCurState(), FightState::Paused);
    FightManager::Pause(false);
    EXPECT_EQ(FightManager::GetCurState(), FightState::Started);
}

TEST_F(FightManagerTest, AWonStageIsEvaluatedOnceUntilItIsRestarted) {
    StartWith("big,last");
    FightManager::Pause(true);
    FightManager::Pause(false);
    TakeNextGift();
    // Ends the stage while the second gift is still in play, so the gift taken next must not
    // count: the total stays 1.
    FightManager::OnFightEnd();  // as the clock does when it runs out
    TakeNextGift();
    EXPECT_EQ(FightManager::GetCurState(), FightState::Over);
    EXPECT_EQ(PlayerInfoStore::TotalCollectItem(), 1);

    PlayAgain();
    EXPECT_EQ(FightManager::GetCurState(), FightState::Started);
    EXPECT_EQ(Craft().Score(), 0);
    EXPECT_THAT(Craft().GetNode().Position(),
                IsNear(Vec3(300, 100, -PlayerInfo::GetStageData()->firstDistance)));
    TakeNextGift();
    TakeNextGift();
    // One gift from the first run and two from the second; the restart cleared the score but not
    // this total.
    EXPECT_EQ(PlayerInfoStore::TotalCollectItem(), 3);
}

TEST_F(FightManagerTest, ACraftThatDiesLeavesTheStageEvaluatedOnce) {
    StartWith("small,last");
    TakeNextGift();
    Craft().OnBeAttack(Craft().MaxHp());
    EXPECT_EQ(FightManager::GetCurState(), FightState::Over);
    // The gift left over after the death changes neither the state nor the total, which holds the
    // one taken before it.
    TakeNextGift();
    EXPECT_EQ(FightManager::GetCurState(), FightState::Over);
    EXPECT_EQ(PlayerInfoStore::TotalCollectItem(), 1);
}

TEST_F(FightManagerTest, TheRealFlightGoesOnThroughTheNextStageAndEndsWithQuitting) {
    support::StartStage(*this, "12001");
    support::Autopilot(*this).FlyFor(5);
    const auto firstCraft = FightManager::GetMainRole();

    // Has to come before PlayNextStage, which takes the stage to load from here.
    PlayerInfo::SetFightData("12002", PlayMode::CollectionMode);
    FightManager::PlayNextStage();
    // The handle does not keep the craft alive: it reads false as soon as the call has returned.
    EXPECT_FALSE(firstCraft);
    RunUntil([] { return FightManager::GetCurState() != FightState::None; });
    support::PressStart(*this);
    EXPECT_TRUE(IsShown("GiftRoot/gift12002_01_0"));
    // The five seconds flown in the first stage are not in the total yet; they show up after Quit,
    // below.
    EXPECT_EQ(PlayerInfoStore::TotalDis(), 0);

    FightManager::Quit();
    RunSeconds(1);
    EXPECT_FALSE(FightManager::IsInFightScene());
    EXPECT_FALSE(IsShown("FightRoot"));
    EXPECT_NEAR(PlayerInfoStore::TotalDis(), 30, 5);
}

TEST_F(FightManagerTest, StageInfoWordsItsConditionsInTheCurrentLanguageAndCountsStars) {
    // A copy, so the changed conditions do not reach the shared table.
    StageDataItem row = *StageDataMgr::GetDataItemById(stageId);
    row.passCondition = 500;
    row.overCondition1 = 1200;
    row.overCondition2 = 12.5f;
    row.overCondition3 = 8;
    StageInfo info(Row<StageDataItem>::Of(row));
    EXPECT_EQ(info.starDescription, "1.Score more than 1200,2.Finish in under 12.5 s,3.Collect 8 gifts");
    PlayerInfoStore::SetLanguage(LanguageType::Chinese);
    // The texts were worded when info was built; after a change of language they are worded anew
    // by this call.
    info.RefreshText();
    EXPECT_EQ(info.stageDescription, "1.得分超过500");

    // The marks 1, 2, 1 give two stars, so they are not summed, which would make 4. The lap times
    // 21, 20 and 19 keep their order.
    info.SetGroundCrossModeResult({1, 2, 1}, 60, 21, 20, 19, 4);
    EXPECT_EQ(info.starCount, 2);
    EXPECT_EQ(info.iFinalScore, -1);
    EXPECT_THAT(info.everyCircleTime, testing::ElementsAre(21, 20, 19));
}

}  // namespace
}  // namespace game
