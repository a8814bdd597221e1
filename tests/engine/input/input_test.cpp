/*
 * Plays the platform's part through InputFeed, then asks Input what a frame sees of it. Events
 * wait until BeginFrame, which hands over only what one frame can show: a release after a press of
 * the same key, or a move after a click, stays back for the next call. State carries over from
 * frame to frame, so the order of feeding, beginning a frame and asking decides the answers.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/virtual_axis.h"

namespace engine {
namespace {

TEST(Input, APressShorterThanAFrameIsSeenDownThenUp) {
    InputFeed::SetKey(Key::Escape, true);
    InputFeed::SetKey(Key::Escape, false);
    EXPECT_FALSE(Input::IsHeld(Key::Escape));

    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::IsHeld(Key::Escape));
    EXPECT_TRUE(Input::WasPressed(Key::Escape));

    InputFeed::BeginFrame();
    EXPECT_FALSE(Input::IsHeld(Key::Escape));
    EXPECT_TRUE(Input::WasReleased(Key::Escape));

    InputFeed::BeginFrame();
    EXPECT_FALSE(Input::WasReleased(Key::Escape));
}

TEST(Input, ARepeatedKeyIsTypedAgainButNotPressedAgain) {
    InputFeed::SetKey(Key::Backspace, true);
    InputFeed::BeginFrame();
    // A second down with no up between is how a held key repeats: it counts as typing, not as a
    // new press.
    InputFeed::SetKey(Key::Backspace, true);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::WasTyped(Key::Backspace));
    EXPECT_FALSE(Input::WasPressed(Key::Backspace));

    InputFeed::BeginFrame();
    EXPECT_FALSE(Input::WasTyped(Key::Backspace));
}

TEST(Input, AClickIsSeenWhereItHappened) {
    InputFeed::MoveMouse({10, 20});
    InputFeed::SetMouseButton(MouseButton::Left, true);
    InputFeed::MoveMouse({300, 400});

    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::WasPressed(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(10, 20));

    InputFeed::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), glm::vec2(300, 400));
}

TEST(Input, ATouchGoesThroughItsPhases) {
    const auto nextPhase = [] {
        InputFeed::BeginFrame();
        return Input::Touches().empty() ? std::nullopt : std::optional(Input::Touches()[0].phase);
    };
    InputFeed::SetTouch(3, TouchPhase::Began, {0, 0});
    InputFeed::SetTouch(3, TouchPhase::Moved, {5, 0});
    InputFeed::SetTouch(3, TouchPhase::Moved, {8, 1});
    EXPECT_EQ(nextPhase(), TouchPhase::Began);
    // Both moves were fed before the first frame, so they arrive as one, with the whole way from
    // (0, 0) to (8, 1) as delta. ASSERT stops here if the touch is gone, since the next line reads
    // element 0.
    ASSERT_EQ(nextPhase(), TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].delta, glm::vec2(8, 1));
    EXPECT_EQ(nextPhase(), TouchPhase::Stationary);

    InputFeed::SetTouch(3, TouchPhase::Ended, {8, 1});
    EXPECT_EQ(nextPhase(), TouchPhase::Ended);
    EXPECT_EQ(nextPhase(), std::nullopt);
}

TEST(Input, RemovingAReplacedVirtualAxisLeavesItsSuccessor) {
    VirtualAxis first("Horizontal");
    VirtualAxis second("Horizontal");
    first.Register();
    second.Register();
    second.Set(0.5f);
    // Once replaced, the first axis must neither change the value under the shared name nor remove
    // it.
    first.Set(1);
    first.Remove();
    EXPECT_EQ(Input::Axis("Horizontal"), 0.5f);

    second.Remove();
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

}  // namespace
}  // namespace engine
