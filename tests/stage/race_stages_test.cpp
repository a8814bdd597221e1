/*
 * Flies each race stage twice in one test, with the careful pilot first and the quick one after a
 * replay. Fly takes the figures of a run from the HUD's clock and from the course and has
 * ResultRules judge them, so both pilots must win and only their stars tell them apart.
 */
#include "game/data/play/player_info.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/course/check_points_mgr.h"
#include "game/stage/fight_manager.h"
#include "game/stage/result_rules.h"
#include "support/autopilot/autopilot.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using support::Manner;

class RaceStagesTest : public support::GameTest, public testing::WithParamInterface<int> {
protected:
    // Flies the race to its end and judges the run by the HUD's clock.
    Verdict Fly(Manner manner) {
        const auto course = Find("CpRoot")->Get<CheckPointsMgr>();
        support::Autopilot(*this, manner).FlyToEnd();

        const StageDataItem& stage = *PlayerInfo::GetStageData();
        RunFigures run;
        run.time = FightUIMgr::GetCostTime();
        run.hits = course->GetDesCount();
        run.finished = course->IsAllFinished();
        // Holds for both pilots: with a limit of 100 seconds, a flight of 70 or more fails.
        EXPECT_LT(run.time, 0.7f * stage.passCondition) << "the limit leaves a newcomer no room for mistakes";
        return ResultRules::JudgeSkyRace(stage, run);
    }
};

TEST_P(RaceStagesTest, ACarefulPilotWinsAndOnlyAQuickOneEarnsThreeStars) {
    support::StartStage(*this, std::to_string(GetParam()));
    const Verdict careful = Fly(Manner::Careful());
    EXPECT_TRUE(careful.won);
    EXPECT_THAT(careful.stars, testing::ElementsAre(1, 0, 0));

    FightManager::PlayAgain();
    // Fly looks up the course and begins to steer at once, so the replay has to be under way
    // first.
    RunUntil([] { return FightManager::GetCurState() == FightState::Started; });
    const Verdict quick = Fly(Manner::Quick());
    EXPECT_TRUE(quick.won);
    EXPECT_THAT(quick.stars, testing::ElementsAre(1, 1, 1));
}

// Range leaves out its end, so the last stage is 11009.
INSTANTIATE_TEST_SUITE_P(RealControl, RaceStagesTest, testing::Range(11001, 11010),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
