/*
 * Lets an autopilot fly laps of a race and checks the ghosts that repeat the earlier ones: when
 * they appear, which trail they show, and that they stop in a pause and vanish on a restart.
 */
#include "game/stage/fight_manager.h"
#include "support/autopilot/autopilot.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using Ghosts = support::GameTest;

TEST_F(Ghosts, EachEarlierLapFliesAlongUntilTheRaceIsRestarted) {
    const auto position = [this](const char* ghost) { return Find(ghost)->Position(); };
    support::StartStage(*this, "22001");
    support::Autopilot pilot(*this);
    pilot.FlyUntil([this] { return IsShown("ShadowPlayer_1"); });
    EXPECT_FALSE(IsShown("ShadowPlayer_2"));

    pilot.FlyUntil([this] { return IsShown("ShadowPlayer_2"); });
    // The second ghost has just appeared, so the craft is at the start of its third lap. Five
    // seconds later that ghost must have left this point.
    const engine::Vec3 startLine = FightManager::GetPlayerTr()->Position();
    pilot.FlyFor(5);
    EXPECT_TRUE(IsShown("ShadowPlayer_1/Trails/First") && IsShown("ShadowPlayer_2/Trails/Second"));
    EXPECT_FALSE(IsShown("ShadowPlayer_1/Trails/Second") || IsShown("ShadowPlayer_2/Trails/First"));
    // The autopilot flies each lap alike, so the last lap's ghost is beside it.
    EXPECT_GT(glm::distance(position("ShadowPlayer_2"), startLine), 15);
    EXPECT_LT(glm::distance(position("ShadowPlayer_2"), FightManager::GetPlayerTr()->Position()), 2);

    FightManager::Pause(true);
    const engine::Vec3 pausedAt = position("ShadowPlayer_1");
    RunSeconds(1);
    // Exact equality is meant: a paused ghost must not creep at all.
    EXPECT_EQ(position("ShadowPlayer_1"), pausedAt);
    FightManager::Pause(false);
    RunSeconds(0.2);
    EXPECT_NE(position("ShadowPlayer_1"), pausedAt);

    FightManager::PlayAgain();
    RunSeconds(2);
    EXPECT_FALSE(IsShown("ShadowPlayer_1") || IsShown("ShadowPlayer_2"));
}

}  // namespace
}  // namespace game
