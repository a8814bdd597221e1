#include "engine/scene/clock.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/stage_data.h"
#include "game/flight/craft/main_role.h"
#include "game/stage/fight_manager.h"
#include "game/stage/props/gift_mgr.h"
#include "game/stage/result_rules.h"
#include "support/autopilot/autopilot.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using support::Manner;

class CollectingStagesTest : public support::GameTest, public testing::WithParamInterface<int> {
protected:
    // Flies the stage to its end and judges the run, timed from the first gift on.
    Verdict Fly(Manner manner) {
        const auto gifts = Find("GiftRoot")->Get<GiftMgr>();
        support::Autopilot pilot(*this, manner);
        pilot.FlyUntil([&] { return gifts->GetGotGiftCount() > 0; });
        const float start = engine::Clock::GameTime();
        pilot.FlyToEnd();

        const StageDataItem& stage = *PlayerInfo::GetStageData();
        const MainRole& craft = *FightManager::GetMainRole();
        const float time = engine::Clock::GameTime() - start;
        const float leftTime = 1 - time / static_cast<float>(stage.stageTime);
        EXPECT_GT(leftTime, 0.3f) << "the limit leaves a newcomer no room for mistakes";
        const int score = ResultRules::CollectScore(craft.Score(), leftTime, craft.Hp(), craft.MaxHp());
        return ResultRules::JudgeCollection(
            stage, {.score = score, .time = time, .gifts = gifts->GetGotGiftCount()});
    }
};

TEST_P(CollectingStagesTest, ACarefulPilotWinsAndOnlyAQuickOneEarnsThreeStars) {
    support::StartStage(*this, std::to_string(GetParam()));
    const Verdict careful = Fly(Manner::Careful());
    EXPECT_TRUE(careful.won);
    EXPECT_THAT(careful.stars, testing::ElementsAre(1, 0, testing::_));

    FightManager::PlayAgain();
    RunUntil([] { return FightManager::GetCurState() == FightState::Started; });
    const Verdict quick = Fly(Manner::Quick());
    EXPECT_TRUE(quick.won);
    EXPECT_THAT(quick.stars, testing::ElementsAre(1, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(RealControl, CollectingStagesTest, testing::Range(12001, 12010),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
