#include <SDL.h>

#include "engine/input/input.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "host/remote/joysticks.h"
#include "host/remote/keyboard_remote.h"
#include "support/game_test.h"
#include "support/stage_launcher.h"

namespace host {
namespace {

using engine::InputFeed;
using engine::Key;
using nvvideo::Channels;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(KeyboardRemote, RampsUpQuicklyAndCentresWhenTheKeysAreLetGo) {
    KeyboardRemote keyboard;
    const auto after = [&](float seconds) {
        InputFeed::BeginFrame();
        return keyboard.Read(seconds);
    };
    for (const Key key : {Key::Up, Key::Left, Key::W, Key::A, Key::D, Key::Space, Key::M})
        InputFeed::SetKey(key, true);

    const RemoteReading first = after(0.05f);
    EXPECT_EQ(first.sticks.ToChannels(), (Channels{1420, 1420, 1580, 1500}));
    EXPECT_THAT(first.pressedButtons, ElementsAre(buttons::space, buttons::m));

    const RemoteReading held = after(5);
    EXPECT_EQ(held.sticks.ToChannels(), (Channels{1100, 1100, 1900, 1500}));
    EXPECT_THAT(held.pressedButtons, IsEmpty());

    InputFeed::ReleaseAll();
    EXPECT_EQ(after(0.1f).sticks.ToChannels(), Channels{});
}

using Keys = support::GameTest;

TEST_F(Keys, FlyThePracticeDroneTheWayTheInstructionsSay) {
    HOST_LINK_FUNCTION(openVideoStream_Android)();
    const std::pair<Key, glm::vec4> cases[] = {{Key::Right, {1, 0, 0, 0}}, {Key::Left, {-1, 0, 0, 0}},
                                               {Key::W, {0, 1, 0, 0}},     {Key::S, {0, -1, 0, 0}},
                                               {Key::Up, {0, 0, 1, 0}},    {Key::Down, {0, 0, -1, 0}},
                                               {Key::D, {0, 0, 0, 1}},     {Key::A, {0, 0, 0, -1}}};
    for (const auto& [key, direction] : cases) {
        HOST_LINK_FUNCTION(stopVideo_Android)();
        HOST_LINK_FUNCTION(startVideo_Android)();
        HoldKey(key);
        RunSeconds(0.5);
        HoldKey(key, false);
        RunSeconds(0.5);
        const nvvideo::Pose pose = drone.GetPose();
        EXPECT_EQ(glm::sign(glm::vec4(pose.x, pose.height - 8, pose.z, pose.yaw)), direction);
    }
}

// The Controller tab's trims are added to the sticks that fly the practice drone, as to those of the
// simulator: with the sticks let go, a trim alone moves the drone its way.
TEST_F(Keys, TheTrimsFlyThePracticeDroneAsTheyFlyTheSimulator) {
    support::StartToMenu(*this);
    HOST_LINK_FUNCTION(openVideoStream_Android)();
    using Remote = game::IRemoteCtrlSetting;
    const std::pair<void (Remote::*)(float), glm::vec4> cases[] = {{&Remote::set_rolldelta, {-1, 0, 0, 0}},
                                                                   {&Remote::set_throdelta, {0, 1, 0, 0}},
                                                                   {&Remote::set_pitchdelta, {0, 0, 1, 0}},
                                                                   {&Remote::set_yawdelta, {0, 0, 0, 1}}};
    const auto trims = game::PlayerInfoStore::RemoteSettings();
    for (const auto& [setTrim, direction] : cases) {
        HOST_LINK_FUNCTION(stopVideo_Android)();
        HOST_LINK_FUNCTION(startVideo_Android)();
        (*trims.*setTrim)(0.11f);
        RunSeconds(1);
        (*trims.*setTrim)(0);
        const nvvideo::Pose pose = drone.GetPose();
        EXPECT_EQ(glm::sign(glm::vec4(pose.x, pose.height - 8, pose.z, pose.yaw)), direction);
    }
}

// A device that SDL takes for a real one.
class VirtualJoystick {
public:
    VirtualJoystick(SDL_JoystickType type, const std::vector<Sint16>& axes)
        : index(SDL_JoystickAttachVirtual(type, static_cast<int>(axes.size()), 8, 0)),
          joystick(SDL_JoystickOpen(index)) {
        for (int axis = 0; const Sint16 value : axes) SDL_JoystickSetVirtualAxis(joystick, axis++, value);
    }

    ~VirtualJoystick() {
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(index);
    }

    void SetButton(int button, bool down) { SDL_JoystickSetVirtualButton(joystick, button, down); }

private:
    int index;
    SDL_Joystick* joystick;
};

TEST(Joysticks, AreReadByTheirKindAndCentreWhenUnplugged) {
    constexpr auto gamepad = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    constexpr auto plain = SDL_JOYSTICK_TYPE_UNKNOWN;
    constexpr Sint16 low = -32768, high = 32767;
    const struct {
        const char* what;
        SDL_JoystickType type;
        std::string_view order;
        std::vector<Sint16> axes;
        Channels expected;
    } cases[] = {
        {"gamepad, left stick up and right", gamepad, "", {high, low, 0, 0, 0, 0}, {1500, 1500, 1900, 1900}},
        {"gamepad, right stick up and left",
         gamepad,
         "",
         {2000, -2000, low, low, 0, 0},
         {1100, 1100, 1500, 1500}},
        {"transmitter", plain, "", {high, high, low, 16711}, {1100, 1900, 1100, 1700}},
        {"transmitter in another order",
         plain,
         "T_aER",
         {high, high, high, low, 0},
         {1900, 1100, 1900, 1500}},
        {"transmitter posing as a gamepad", gamepad, "AETR", {high, 0, 0, 0, 0, 0}, {1500, 1900, 1500, 1500}},
        {"tilt sensor", plain, "", {high, high, high}, {}},
    };
    for (const auto& [what, type, order, axes, expected] : cases) {
        SCOPED_TRACE(what);
        Joysticks joysticks(AxisOrder::Parse(order));
        for (int plugging = 0; plugging < 2; ++plugging) {
            EXPECT_EQ(joysticks.Read().sticks.ToChannels(), Channels{});
            const VirtualJoystick device(type, axes);
            EXPECT_EQ(joysticks.Read().sticks.ToChannels(), expected);
        }
    }
}

TEST(Joysticks, ReportEachPressOnceButNotASwitchThatWasAlreadyOn) {
    Joysticks joysticks;
    VirtualJoystick device(SDL_JOYSTICK_TYPE_UNKNOWN, {0, 0, 0, 0});
    device.SetButton(5, true);
    EXPECT_THAT(joysticks.Read().pressedButtons, IsEmpty());
    device.SetButton(0, true);
    EXPECT_THAT(joysticks.Read().pressedButtons, ElementsAre(100));
    EXPECT_THAT(joysticks.Read().pressedButtons, IsEmpty());
}

TEST(AxisOrder, NeedsEachChannelExactlyOnce) {
    for (const char* mistake : {"AET", "AETRA", "AETt", "AETX", "A,E,T,R"}) {
        EXPECT_FALSE(AxisOrder::Parse(mistake)) << mistake;
    }
}

}  // namespace
}  // namespace host
