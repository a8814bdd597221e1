/*
 * Runs world time in measured steps and compares a node's position with the value the curve should
 * have reached by then. The Tweens fixture gives each test a fresh node, a linear one-second move
 * and a call counter, so the time run reads directly as distance covered.
 */
#include "engine/tween/animator.h"
#include "engine/tween/node_tweens.h"
#include "engine/world_test_base.h"

namespace engine {
namespace {

class Tweens : public WorldTest {
protected:
    float X() const { return node->LocalPosition().x; }
    Tween MoveTo(float x) { return tween::MoveLocalX(*node, x, 1).SetEase(Ease::Linear); }

    Ref<Node> node = Node::Create("Node");
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

// The start is read when the delay ends: half a second into the move from 4 to 12 the default
// easing is three quarters done, 4 + 8 * 0.75 = 10. A start taken at creation would give 9.
TEST_F(Tweens, EasesFromWhereItBeginsAndCallsBackOnce) {
    tween::MoveLocalX(*node, 12, 1).SetDelay(0.5f).OnComplete(count);
    RunSeconds(0.25);
    node->SetLocalPosition({4, 0, 0});
    RunSeconds(0.75);
    EXPECT_NEAR(X(), 10, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, AnEndlessSequenceRepeatsEveryStep) {
    Tween::Sequence(node)
        .Append(MoveTo(10))
        .AppendCallback(count)
        .AppendInterval(1)
        .Append(MoveTo(2))
        .SetLoops(Tween::forever);
    RunSeconds(1.5);
    EXPECT_EQ(X(), 10);
    RunSeconds(1);
    EXPECT_NEAR(X(), 6, 0.01f);
    // At 3.5 s the second round is half a second old and has started from 0 again; going on from 2
    // would show 6.
    RunSeconds(1);
    EXPECT_NEAR(X(), 5, 0.01f);
    // At 6.5 s the callback has run at 1 s and 4 s, and is next due at 7 s.
    RunSeconds(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, LoopsBackAndForthAndTurnsTheShortWay) {
    MoveTo(10).SetLoops(2, Tween::Loop::BackAndForth);
    tween::RotateLocal(*node, {0, 0, 270}, 2.5f).SetEase(Ease::Linear);
    RunSeconds(1.25);
    EXPECT_NEAR(X(), 7.5f, 0.01f);
    // The short way to 270 is -90, so halfway stands at -45, read as 315.
    EXPECT_NEAR(node->LocalEuler().z, 315, 0.1f);
    RunSeconds(2);
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, KillingAndDestroyingSkipTheCallbackButCompletingDoesNot) {
    MoveTo(10).OnComplete(count);
    RunSeconds(0.5);
    Tween::KillOf(*node);
    RunSeconds(1);
    EXPECT_NEAR(X(), 5, 0.01f);

    // The callback calls CompleteAll from inside CompleteAll and must still run just once.
    MoveTo(20).OnComplete([this] { Tween::CompleteAll(), ++calls; });
    Tween::CompleteAll();
    EXPECT_EQ(X(), 20);

    Tween orphan = MoveTo(30).OnComplete(count);
    RunFrames();
    node->DestroyNow();
    RunSeconds(2);
    orphan.Complete();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tween::PlayingCount(), 0);
}

TEST_F(Tweens, RealTimeGoesOnThroughAStall) {
    MoveTo(10).OnRealTime();
    tween::MoveLocalY(*node, 10, 1).SetEase(Ease::Linear);
    now += 5;
    RunFrames();
    // The y move sees the stall as a single frame cut to longestFrame, while the real-time move
    // sees all 5 s and ends.
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec3(10, 10 * Clock::longestFrame, 0), 0.01f));
}

TEST_F(Tweens, ATriggeredClipPlaysAndHandsOverToTheNext) {
    node = Build(R"(
        <Node><Animator play="Idle">
            <Clip name="Idle" loop="true"><Track property="position" times="0,1" values="0; 10,0,0"/></Clip>
            <Clip name="Blink" next="Idle"><Track path="Lamp" property="active" times="0,1" values="0;1"/></Clip>
        </Animator><Node name="Lamp"/></Node>)");
    RunSeconds(1.5);
    EXPECT_NEAR(X(), 5, 0.01f);

    node->Get<Animator>()->Trigger("Blink");
    RunSeconds(0.9);
    EXPECT_FALSE(node->At("Lamp")->IsActive());
    // Now 1.2 s after the trigger: Blink ended at 1 s, leaving the lamp on, and Idle is 0.2 s into
    // its path, at x = 2.
    RunSeconds(0.3);
    EXPECT_TRUE(node->At("Lamp")->IsActive());
    EXPECT_NEAR(X(), 2, 0.15f);
}

}  // namespace
}  // namespace engine
