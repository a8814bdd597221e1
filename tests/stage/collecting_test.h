/*
 * Sets up a collecting stage with a small table of gifts and moves the craft from one to the next
 * by placing it. SetUp goes to the menu; EnterWith then replaces the tables and enters the stage,
 * and StartWith also presses start. Use EnterWith alone to look at the stage before the flight
 * begins.
 */
#pragma once

#include <fmt/format.h>

#include "game/data/actors/gift_data.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/mission_data.h"
#include "game/flight/craft/main_role.h"
#include "game/stage/fight_manager.h"
#include "game/stage/props/gift_mgr.h"
#include "game/stage/props/gift_object.h"
#include "stage/fill_table.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace game {

// The first collecting stage with a handful of gifts of the test's choosing in place of its own.
class CollectingTest : public support::GameTest {
protected:
    static constexpr auto stageId = "12001";

    void SetUp() override { support::StartToMenu(*this); }

    void EnterWith(std::string_view giftIds) {
        // Gifts can name others: "mother" refers to "timed", and "twins" to "small" and "big", so
        // those rows have to stay.
        FillTable(GiftDataMgr::InitData, R"(
            ["small",   "gift",          10,   "0,100,0,0",    0, "",      0, "",               0, 0],
            ["big",     "gift",          5000, "300,100,0,0",  0, "",      0, "",               0, 0],
            ["last",    "gift",          1,    "600,100,0,0",  0, "",      0, "",               0, 0],
            ["timed",   "gift_timed",    100,  "0,100,300,0",  0, "",      0, "",               4, 1],
            ["mother",  "gift_surprise", 20,   "0,100,600,0",  1, "timed", 0, "",               0, 0],
            ["twins",   "gift_surprise", 20,   "0,100,900,0",  1, "small,big", 0, "",           0, 0],
            ["swing",   "gift_flying",   1,    "0,300,0,0",    0, "",      1, "100,300,0",      0, 0],
            ["wheel",   "gift_gem",      1,    "50,600,70,0",  0, "",      2, "0,600,70,50",    0, 0])");
        // The mission's key carries the stage id, here "gifts12001", and must change along with
        // it.
        FillTable(MissionDataMgr::InitData, fmt::format(R"(["gifts{}", 0, "", 4, "{}"])", stageId, giftIds));
        support::EnterStage(*this, stageId);
    }

    void StartWith(std::string_view giftIds) {
        EnterWith(giftIds);
        support::PressStart(*this);
    }

    GiftMgr& Gifts() const { return *Find("FightManager")->At<GiftMgr>("GiftRoot"); }
    static MainRole& Craft() { return *FightManager::GetMainRole(); }

    // Places the craft without flying the way between; the short run gives the game time to notice
    // what it touches.
    void MoveCraftTo(const engine::Vec3& position) {
        Craft().GetNode().SetPosition(position);
        RunSeconds(0.1);
    }

    // Needs a target that is still there, as the result is used unchecked.
    void TakeNextGift() { MoveCraftTo(FightManager::GetNextTarget()->Position()); }

    void PlayAgain() {
        FightManager::PlayAgain();
        // Lets the restart go through before the test carries on.
        RunSeconds(2.7);
    }
};

}  // namespace game
