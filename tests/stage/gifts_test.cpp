/*
 * Checks how gifts are taken, released, timed out, moved and touched, and what that does to the
 * score, the count and the stage. Each test names its gifts in order to StartWith, then moves the
 * craft or lets time pass. The stage ends when no gift is left in play or its time is up, and its
 * clock waits until a first gift has been taken or has expired. A gift that expires leaves play
 * like a taken one, but adds neither score nor count.
 */
#include "engine/render/models/mesh_renderer.h"
#include "engine/ui/text/text_3d.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/stage_data.h"
#include "game/hud/fight_ui_mgr.h"
#include "stage/collecting_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

using GiftsTest = CollectingTest;

TEST_F(GiftsTest, AGiftScoresOnceAndTheLastOneEndsTheStageWithItsScore) {
    StartWith("small,big");
    // Kept to find the place again after the gift is taken, and to see below that its node is gone
    // in the end.
    const auto first = FightManager::GetNextTarget();
    TakeNextGift();
    EXPECT_TRUE(IsShown("First/effect_fx_pick_up"));
    // Leaves and comes back while the taken gift's node is still there, so it is touched a second
    // time; the score stays 10.
    MoveCraftTo({0, 0, 0});
    MoveCraftTo(first->Position());
    EXPECT_EQ(Craft().Score(), 10);
    EXPECT_EQ(FightManager::GetCurState(), FightState::Started);

    RunSeconds(2);
    EXPECT_FALSE(first);
    TakeNextGift();
    EXPECT_EQ(FightManager::GetCurState(), FightState::Over);
    // 10 for the small gift and 5000 for the big one.
    EXPECT_EQ(Craft().Score(), 5010);
    EXPECT_EQ(PlayerInfoStore::TotalCollectItem(), 2);
}

TEST_F(GiftsTest, AReleasedGiftKeepsTheStageGoingAndExpiresUncountedEvenInAPause) {
    StartWith("mother");
    TakeNextGift();
    // The one gift placed at the start is gone, so it is the released one that keeps the stage
    // from ending.
    EXPECT_EQ(FightManager::GetCurState(), FightState::Started);
    EXPECT_THAT(Labels("TopRoot"), Contains("Timed gifts have appeared!"));

    FightManager::Pause(true);
    // Long enough for the released gift to expire: its time runs on in the pause, and losing the
    // last gift turns Paused into Over.
    RunSeconds(4);
    EXPECT_THAT(Labels("TopRoot"), Contains("A timed gift has vanished"));
    EXPECT_EQ(FightManager::GetCurState(), FightState::Over);
    // All from the gift that was taken.
    EXPECT_EQ(Craft().Score(), 20);
    EXPECT_EQ(PlayerInfoStore::TotalCollectItem(), 1);
}

TEST_F(GiftsTest, ReleasedGiftsAreNumberedByTheGiftsInPlayAsEachJoins) {
    StartWith("twins,last");
    MoveCraftTo(Find("GiftRoot/twins_0")->Position());
    EXPECT_TRUE(Find("GiftRoot/small_2"));
    EXPECT_TRUE(Find("GiftRoot/big_4"));
    // The last gift, small_2 and big_4. The numbers skip 3, so they are not a plain running index;
    // look gifts up by the names expected here.
    EXPECT_EQ(Gifts().Gifts().size(), 3);
}

TEST_F(GiftsTest, AGiftTakenAtTheLastMomentDoesNotExpireAsWell) {
    StartWith("timed,last");
    RunSeconds(3.5);
    TakeNextGift();
    // 3.5 + 0.7 = 4.2 s, just past the moment at which the gift would have expired had it not been
    // taken.
    RunSeconds(0.7);
    EXPECT_THAT(Labels("TopRoot"), testing::Not(Contains("A timed gift has vanished")));
    EXPECT_EQ(Gifts().GetGotGiftCount(), 1);
    EXPECT_EQ(FightManager::GetCurState(), FightState::Started);
}

// The pause panel is opened before the clock has started; a timed gift that runs out behind it starts it.
TEST_F(GiftsTest, AGiftThatRunsOutInAPauseStartsAClockThatCountsOnlyAfterIt) {
    StartWith("timed,last");
    Click("FightUIPanel/Normal/PauseBtn");
    // The timed gift expires after about 4 s of this, which leaves one in play and starts the
    // clock; the clock still reads 0 because the pause holds it.
    RunSeconds(10);
    EXPECT_EQ(Gifts().Gifts().size(), 1);
    EXPECT_EQ(FightUIMgr::GetCostTime(), 0);

    ClickWhenReady("PausePanel/Normal/content/btn/continue");
    RunSeconds(2);
    // If the paused time since the expiry counted as well, this would read about 8.
    EXPECT_NEAR(FightUIMgr::GetCostTime(), 2, 0.05);
}

// Nothing could end it later: the clock waits for a first gift.
TEST_F(GiftsTest, AStageWithoutAGiftIsJudgedAtItsStart) {
    StartWith("");
    RunUntilShown("LoseGamePanel/Normal/btn/playAG");
    EXPECT_EQ(FightUIMgr::GetCostTime(), 0);

    ClickWhenReady("LoseGamePanel/Normal/btn/playAG");
    // The restarted stage has no gift either, so it is judged again and the panel is back without
    // anything being taken.
    RunSeconds(3);
    EXPECT_TRUE(IsShown("LoseGamePanel"));
}

// The last gift is touched in the physics step in which the clock passes the limit, which ends the stage
// first; the gift comes too late to count, and the stage is judged once.
TEST_F(GiftsTest, ALastGiftTouchedInTheStepThatRunsOutTheTimeIsTooLate) {
    StartWith("small,big");
    // Starts the clock, which the wait below depends on.
    TakeNextGift();
    const auto limit = static_cast<float>(PlayerInfo::GetStageData()->stageTime);
    // Stops when one more step of 0.02 s would pass the limit: with a limit of 60 s, just after
    // 59.98.
    RunUntil([&] { return FightUIMgr::GetCostTime() + 0.02f > limit; }, limit + 1,
             "the last step of the time");
    ASSERT_EQ(FightManager::GetCurState(), FightState::Started);
    const Vec3 gift = FightManager::GetNextTarget()->Position();
    // Set directly, with no frame run in between, so that the touch falls into the very next
    // physics step.
    Craft().GetNode().SetPosition(gift);
    // A frame is shorter than a physics step, so it holds one step at most.
    RunUntil([] { return FightManager::GetCurState() != FightState::Started; }, 0.05, "the end");
    // Shows that the touch did happen in the final step. Without this the test would also pass if
    // the clock alone had ended the stage.
    EXPECT_TRUE(Gifts().Gifts().empty()) << "the gift was touched in a later step";

    RunUntilShown("LoseGamePanel/Normal/btn/exit");
    EXPECT_FALSE(IsShown("SucessedPanel"));
    EXPECT_EQ(Craft().Score(), 10);
    EXPECT_EQ(PlayerInfoStore::TotalCollectItem(), 1);
    // Allows for the one step by which the clock may overrun its limit.
    EXPECT_NEAR(PlayerInfoStore::TotalTime(), limit, 0.03);
}

TEST_F(GiftsTest, BothBoardsCountWholeSecondsDownAndPulse) {
    StartWith("timed");
    const auto gift = FightManager::GetNextTarget();
    // Shifts the samples to 0.7, 1.7, 2.7 and 3.7 s, away from the whole seconds at which the
    // digit changes. The loop ends at 4.2 s, when the gift must be gone.
    RunSeconds(0.2);
    for (const char* seconds : {"3", "2", "1", "0"}) {
        RunSeconds(0.5);
        for (const char* side : {"front", "back"}) {
            const auto board = gift->At("TimeCount")->At(side);
            EXPECT_EQ(board->At<engine::Text3D>("Time")->GetText(), seconds);
            EXPECT_FLOAT_EQ(board->At("BG")->LocalScale().x, 1.05f);
            EXPECT_LT(board->At<engine::MeshRenderer>("BG")->material.GetFloat("_Progress"), 0.5f);
        }
        RunSeconds(0.5);
    }
    EXPECT_FALSE(gift);
}

TEST_F(GiftsTest, GiftsSwingAlongTheirLineAndCircleUpright) {
    StartWith("swing,wheel");
    const engine::Node& swing = Gifts().Gifts()[0]->GetNode();
    const engine::Node& wheel = Gifts().Gifts()[1]->GetNode();
    // The second trip shows that the gift keeps swinging and does not stop after one return.
    for (int trip = 0; trip < 2; ++trip) {
        RunUntil([&] { return glm::distance(swing.Position(), Vec3(100, 300, 0)) < 1.1f; }, 5, "the far end");
        RunUntil([&] { return glm::distance(swing.Position(), Vec3(0, 300, 0)) < 1.1f; }, 5, "the start");
    }
    // About 18.4 s at 0.3 radians a second, less the second by which the gift trails its point.
    const Vec3 spoke = wheel.Position() - Vec3(0, 600, 70);
    EXPECT_NEAR(glm::length(spoke), 48, 1);
    // The circle lies in the plane z = 70, so it stands upright.
    EXPECT_NEAR(spoke.z, 0, 0.01);
    // (18.4 - 1) * 0.3 = 5.22 radians, or 299 degrees. atan2 gives this as -61, which WrapDegrees
    // turns into 299.
    EXPECT_NEAR(engine::WrapDegrees(glm::degrees(std::atan2(spoke.y, spoke.x))), 299, 5);
}

// The timed gift's board stands high above its hourglass, and the plain gift is narrower than it is tall.
TEST_F(GiftsTest, AGiftIsTakenByTouchingWhatShowsOfItAndNotBefore) {
    StartWith("timed,small,last");
    const auto timed = FightManager::GetNextTarget();
    const Vec3 boardTop = timed->Position() + Vec3(0, 42.6f, 0);
    // Comes down from straight above, so that the top of the board is the first part of the gift
    // the craft can meet.
    MoveCraftTo(boardTop + Vec3(0, 100, 0));
    MoveCraftTo(boardTop + Vec3(0, 2, 0));
    EXPECT_EQ(Craft().Score(), 100);

    const Vec3 side = Find("GiftRoot/small_1")->Position() + Vec3(14.4f, 0, 0);
    MoveCraftTo(side + Vec3(100, 0, 0));
    // 4.5 from the gift's side is out of reach and 2.5 is within it, so the craft's reach sideways
    // lies between the two. The score then goes from 100 to 110.
    MoveCraftTo(side + Vec3(4.5f, 0, 0));
    EXPECT_EQ(Craft().Score(), 100) << "taken from further than the craft reaches";
    MoveCraftTo(side + Vec3(2.5f, 0, 0));
    EXPECT_EQ(Craft().Score(), 110);
}

TEST_F(GiftsTest, AnUnknownGiftIsLoggedAndLeftOut) {
    StartWith("small,nothing,last");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("can not get prefab for gift id =  nothing")));
    EXPECT_EQ(Gifts().Gifts().size(), 2);
    // The row that was left out still uses up number 1, so the last gift is last_2 although just
    // two were made.
    EXPECT_TRUE(IsShown("GiftRoot/last_2"));
}

}  // namespace
}  // namespace game
