/*
 * Exercises three separate controls: an on-screen stick inside the running game, a dispatcher of
 * hardware events on its own, and key-driven movement with a plane that follows. Their handlers
 * record what they receive, and the scene is compared with positions and angles worked out
 * beforehand.
 */
#include "engine/input/input.h"
#include "game/core/ui/ui_manager.h"
#include "game/flight/input/device_events.h"
#include "game/flight/input/hardware_event_dispatcher.h"
#include "game/flight/input/joystick_mgr.h"
#include "game/flight/movement/player_move.h"
#include "game/flight/movement/player_plane.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace {

using namespace game;
using engine::Key;
using engine::Node;
using engine::Vec2;

using SpareControlsTest = support::GameTest;

TEST_F(SpareControlsTest, AnOnScreenStickStaysInItsCircleAndReturnsAlongTheChosenAxes) {
    support::StartToMenu(*this);
    // Asking for the stick before it exists returns nothing and logs an error, which has to be
    // expected here.
    EXPECT_FALSE(JoystickMgr::GetInstance());
    ExpectError("MyJoyStick");

    UIManager::InstantiateToTopRoot("Input/MyJoyStick", "MyJoyStick");
    RunUntilShown("MyJoyStick");
    ASSERT_TRUE(JoystickMgr::GetInstance());
    // Shared ownership keeps the vector alive for as long as the registered handler holds it, even
    // after the test body has ended.
    const auto offset = std::make_shared<Vec2>();
    JoystickMgr::RegisterJoyStickEvents(
        [offset](float x, float y) {
            *offset = {x, y};
        },
        {}, true, false, MyStickType::BackWithY, MyStickType::BackWithXY);
    JoystickMgr::Show(false);
    EXPECT_FALSE(engine::VirtualAxis::Exists("Horizontal"));
    JoystickMgr::Show(true);
    RunFrames();
    EXPECT_FALSE(IsShown("RightStick"));

    // The drag is about 108 long and is cut to a circle of about 75, which leaves 69.6 along x, or
    // 0.93 of the radius. BackWithY then returns y to 0 and lets x stay.
    Drag("LeftStick/MobileJoystick", {100.7f, 40.2f});
    EXPECT_NEAR(offset->x, 69.6, 0.5);
    EXPECT_EQ(offset->y, 0);
    EXPECT_NEAR(engine::Input::Axis("Horizontal"), 0.93, 0.01);
    EXPECT_EQ(Vec2(Find("LeftStick/MobileJoystick")->LocalPosition()), *offset);
}

TEST(HardwareEvents, ReachTheHandlersOfTheirTypeUntilThoseAreRemoved) {
    HardwareEventDispatcher dispatcher;
    std::vector<int> targets;
    // The cast needs a target of exactly type int and throws for another type, so the dispatches
    // pass plain int literals.
    const auto handler = std::make_shared<HardwareEventHandler::element_type>(
        [&](const HardwareEvent& event) { targets.push_back(std::any_cast<int>(event.target)); });
    HardwareEvent photo{HardwareEventType::CTRLOR_BTN_PHOTO};
    HardwareEvent video{HardwareEventType::CTRLOR_BTN_VIDEO};

    dispatcher.addEventListener(photo.eventType, handler);
    dispatcher.dispatchEvent(photo, 1);
    dispatcher.dispatchEvent(video, 2);
    dispatcher.removeEventListener(photo.eventType, handler);
    dispatcher.dispatchEvent(photo, 3);

    EXPECT_THAT(targets, testing::ElementsAre(1));
    // The type still reports a listener after its handler is gone, whereas one that never had a
    // handler does not.
    EXPECT_TRUE(dispatcher.hasListener(photo.eventType));
    EXPECT_FALSE(dispatcher.hasListener(video.eventType));
}

TEST_F(SpareControlsTest, KeysMoveANodeAlongItsHeadingAndAPlaneTurnsAfterIt) {
    support::StartToMenu(*this);
    const auto mover = Node::Create("Mover");
    const auto player = Node::Create("Player", mover);
    mover->Add<PlayerMove>();
    const auto plane = Node::Create("Plane")->Add<PlayerPlane>();
    plane->SetTarget(player);

    HoldKey(Key::Right);
    // Turns the mover to a heading of 90 degrees, so that forward is then along x: 24 ahead and 12
    // up.
    RunFrames(180);
    HoldKey(Key::Right, false);
    HoldKey(Key::W);
    HoldKey(Key::Up);
    RunSeconds(1);
    EXPECT_LT(glm::distance(mover->Position(), engine::Vec3(24, 12, 0)), 0.5);
    EXPECT_NEAR(plane->GetNode().Euler().y, 90, 0.6);

    plane->msg = "hello";
    plane->OnGGUI();
    EXPECT_EQ(Label("PlayerPlaneMessage"), "hello");
    // The message lasts for one frame unless it is drawn again.
    RunFrames();
    EXPECT_FALSE(IsShown("PlayerPlaneMessage"));
}

}  // namespace
