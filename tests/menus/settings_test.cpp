/*
 * Uses the settings menu and its tabs as a player would and compares three places: the controls on
 * the screen, the live profile in PlayerInfoStore, and the file that Saved reads. A change acts on
 * the live profile at once; saving writes it to the file, and answering no puts the old values
 * back. The remote tab takes its input from key presses and from the sticks and buttons of a
 * simulated drone. The helpers build on each other: OpenTabs needs the menu that OpenMenu shows,
 * and ShowRemoteTab needs the tabs.
 */
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/slider.h"
#include "game/core/app/audio_manager.h"
#include "game/data/config/fight_consts.h"
#include "game/data/profile/profile.pb.h"
#include "game/menus/settings/sim_para_panel.h"
#include "support/game_test.h"
#include "support/menu_walker.h"
#include "support/own_process.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using engine::Key;
using support::InCopy;

class Settings : public support::GameTest {
protected:
    static std::string Menu(std::string_view path) { return InCopy("SettingsMainMenu", path); }
    static std::string Tabs(std::string_view path) { return InCopy("SimParaPanel", path); }
    static std::string Remote(const std::string& path) { return Tabs("Remote/ItemContent/" + path); }

    void OpenMenu() {
        ClickWhenReady(InCopy("InitMain", "SettingsBtn/TouchRect"));
        RunUntilShown("SettingsMainMenu");
    }
    void OpenTabs() {
        ClickWhenReady(Menu("Content/Menu/GameBtn"));
        RunSeconds(0.6);
    }
    void StartToTabs() {
        support::StartToMenu(*this);
        OpenMenu();
        OpenTabs();
    }
    void ShowRemoteTab() {
        Click(Tabs("TypeBtnList/RemoteSet"));
        RunSeconds(0.6);
    }
    // Gives a key to a role: the click opens a pop-up that waits for a press. The pop-up stays for
    // a moment to report success, and the 1.1 seconds outlast it, so the next click meets the tab
    // again. The remote tab must already be shown.
    void Learn(const std::string& role, Key key) {
        Click(Remote("DiyBtnSet/" + role + "/BtnSet"));
        PressKey(key);
        EXPECT_EQ(Label(Tabs("Remote/PopUp/SuccessTip")), "Button assigned");
        RunSeconds(1.1);
    }
    std::string Binding(const std::string& role) const {
        return Label(Remote("DiyBtnSet/" + role + "/BtnSet"));
    }

    // Reads the file anew at each call, so a change that is live but not yet written does not show
    // here.
    PlayerSettings Saved() const {
        std::ifstream file(DataFolder() / "playerdata.bin", std::ios::binary);
        PlayerDataStore store;
        EXPECT_TRUE(store.ParseFromIstream(&file));
        return store.playersettings();
    }

    // Only looping sources count, which leaves the music; the sound of a click plays once and
    // would otherwise disturb the number.
    static int PlayingSounds() {
        const auto sources = AudioManager::GetInstance()->GetNode().GetAllInChildren<engine::AudioSource>();
        return std::ranges::count_if(sources, [](const auto& s) { return s->IsLooping() && s->IsPlaying(); });
    }

    // Leaves music, click sounds and OSD off, the fly height at its maximum, the goggles on and
    // the language Chinese. The checks in between show that each change acts at once, before
    // anything is saved.
    void ChangeEverything() {
        StartToTabs();
        EXPECT_EQ(PlayingSounds(), 1);
        for (const char* path : {"Music/BGM/BGMBtn", "Music/UIM/UIMBtn", "SimInfo/OSD/SwitchBtn"}) {
            Click(Tabs("Common/") + path);
        }
        EXPECT_EQ(PlayingSounds(), 0);
        // Long enough to push the slider to its end, which is why the restarted game must show the
        // value 1 and the largest fly height.
        Drag(Tabs("Common/FlyHeight/Slider"), {300, 0});
        Click(Tabs("Common/SimInfo/Google/SwitchBtn"));
        // One switch in the tabs has to change the panels behind them too, although those are
        // covered at the time.
        for (const char* panel : {"InitMain", "SettingsMainMenu", "SimParaPanel"}) {
            EXPECT_TRUE(IsShown(panel + std::string("/Goggle/Right"))) << panel;
        }
        Click(Tabs("ActionBtnList/SaveBtn"));

        // The language is chosen after the tabs were saved and the menu is left by Close, so this
        // choice has to reach the file without SaveBtn.
        Click(Menu("Content/Menu/LanBtn"));
        ClickWhenReady("SettingsMainMenu/Goggle/Right/Content/LanSelect/Chinese");
        EXPECT_EQ(Label(Menu("Title")), "设置");
        EXPECT_EQ(Label("ExitGoggleMode"), "退出眼镜模式");
        Click(Menu("Close"));
    }
};

// The first run is a process of its own, and ends without the quit that would save the profile anyway.
TEST_F(Settings, EveryChangeTakesEffectAtOnceAndSurvivesARestart) {
    // What the child returns is how a failed check or a reported error in it reaches this process.
    // ASSERT ends the test on failure, because the rest reads the profile that the child left
    // behind.
    ASSERT_TRUE(support::RunInOwnProcess([this] {
        ChangeEverything();
        return !HasFailure() && TakeErrors().empty();
    }));

    Start();
    // Waiting for this node is a check in itself: the language panel does not hold up the start
    // again, and the goggles are on from the beginning.
    RunUntilShown("InitMain/Goggle/Left");
    EXPECT_EQ(PlayingSounds(), 0);
    EXPECT_FALSE(PlayerInfoStore::IsOsdOpen() || PlayerInfoStore::IsEffectAudioOpen());
    OpenMenu();
    OpenTabs();
    EXPECT_EQ(Label(Tabs("Common/FlyHeight/Height")), "飞行高度");
    EXPECT_EQ(Label(Tabs("Common/Replay")), "录制回放");
    EXPECT_EQ(Find(Tabs("Common/FlyHeight/Slider"))->Get<engine::Slider>()->Value(), 1);
    EXPECT_EQ(PlayerInfoStore::FlyHeight(), FightConsts::maxFlyRange());
    // Turning the music on again shows that it was silent because of the setting and not because
    // it failed to load.
    Click(Tabs("Common/Music/BGM/BGMBtn"));
    EXPECT_EQ(PlayingSounds(), 1);
}

TEST_F(Settings, TheGoggleLayoutCanBeLeftByItsSwitchAndByTheExitButton) {
    StartToTabs();
    Click(Tabs("Common/SimInfo/Google/SwitchBtn"));
    // The first click turned the goggles on, this one in the right eye turns them off, and the
    // next turns them on again from the normal copy. The full paths name the copy that must be
    // showing at each step.
    Click("SimParaPanel/Goggle/Right/Common/SimInfo/Google/SwitchBtn");
    Click("SimParaPanel/Normal/Common/SimInfo/Google/SwitchBtn");
    // The goggles are on at this point, yet their exit button stays hidden as long as the tabs are
    // open. It can be clicked once SaveBtn has closed them.
    EXPECT_FALSE(IsShown("ExitGoggleMode"));

    Click(Tabs("ActionBtnList/SaveBtn"));
    Click("ExitGoggleMode");
    EXPECT_TRUE(IsShown("SettingsMainMenu/Normal") && IsShown("InitMain/Normal"));
}

TEST_F(Settings, LeavingAsksOnlyAfterAChangeAndWritesOnlyOnYes) {
    StartToTabs();
    Click(Tabs("CloseBtn"));
    // Nothing was changed, so the panel closes without asking.
    EXPECT_FALSE(IsShown("SimParaPanel") || IsShown("EnsureBtn"));

    // The first round turns OSD off and answers no, so OSD must still be on in the profile and the
    // file, and the click sounds are untouched. The second turns the click sounds off and answers
    // yes, which writes them as off. OSD is checked again there, so the refused change must not
    // slip in with the later save.
    for (const bool save : {false, true}) {
        OpenTabs();
        Click(Tabs(save ? "Common/Music/UIM/UIMBtn" : "Common/SimInfo/OSD/SwitchBtn"));
        Click(Tabs("ActionBtnList/ExitBtn"));
        ClickWhenReady(save ? "EnsureBtn" : "CancelBtn");
        EXPECT_FALSE(IsShown("SimParaPanel"));
        EXPECT_TRUE(PlayerInfoStore::IsOsdOpen() && Saved().osd()) << "the change that was not kept";
        EXPECT_EQ(Saved().effectaudio(), !save);
    }
}

TEST_F(Settings, NoPutsBackEverySettingAsItWasWhenThePanelOpened) {
    StartToTabs();
    // The settings are compared as one text, so a field that the steps below forgot to restore, or
    // changed by accident, shows up too.
    const std::string atOpen = PlayerInfoStore::PlayerSettingData()->ShortDebugString();
    for (const char* path : {"Music/BGM/BGMBtn", "Music/UIM/UIMBtn", "SimInfo/OSD/SwitchBtn"}) {
        Click(Tabs("Common/") + path);
    }
    Drag(Tabs("Common/FlyHeight/Slider"), {300, 0});
    Click(Tabs("Common/SimInfo/Google/SwitchBtn"));
    // The trim and the button belong to the other tab, and a single no has to undo both tabs
    // together.
    ShowRemoteTab();
    Drag(Remote("Minitrim/Roll/Slider"), {200, 0});
    Learn("Shoot", Key::Space);

    Click(Tabs("ActionBtnList/ExitBtn"));
    ClickWhenReady("CancelBtn");
    EXPECT_EQ(PlayerInfoStore::PlayerSettingData()->ShortDebugString(), atOpen);
    EXPECT_EQ(PlayingSounds(), 1) << "the music plays again";
    for (const char* panel : {"InitMain", "SettingsMainMenu"}) {
        EXPECT_TRUE(IsShown(panel + std::string("/Normal"))) << panel;
    }
    Click(Menu("Close"));
    // A click sound appears as a node of its own while it plays. The click on Close made this one,
    // so effect sounds are really on again and not just marked as on.
    EXPECT_TRUE(IsShown("AudioOnce_sound005")) << "the click sounds again";
    EXPECT_EQ(Saved().ShortDebugString(), atOpen);
}

TEST_F(Settings, ReplayIsRefusedAndTheFlyHeightIsStoredInTenths) {
    StartToTabs();
    Drag(Tabs("Common/FlyHeight/Slider"), {37, 0});
    const std::string label = Label(Tabs("Common/FlyHeight/Text"));
    // The label has one character before the number, which substr skips. The match is exact, so
    // the stored height itself is rounded to what the label shows, not just its text.
    EXPECT_EQ(std::stof(label.substr(1)), PlayerInfoStore::FlyHeight());
    support::SwitchLayout(*this, true);
    EXPECT_EQ(Label(Tabs("Common/FlyHeight/Text")), label);

    Click(Tabs("Common/Replay/SwitchBtn"));
    RunUntilShown("EnsureBtn");
    EXPECT_THAT(Labels("/UIRoot"), testing::Contains(testing::HasSubstr("(Android 5.0 or later")));
    EXPECT_FALSE(PlayerInfoStore::canReplay());
}

TEST_F(Settings, TheLiveBarsShowEachStickWithItsTrim) {
    StartToTabs();
    ShowRemoteTab();
    Drag(Remote("Minitrim/Roll/Slider"), {200, 0});  // to the right, which the game counts as a negative roll
    Drag(Remote("Minitrim/Throttle/Slider"), {-200, 0});
    drone.SetSticks({.forward = 1, .turn = 0.5f});
    RunSeconds(0.5);

    // Yaw, pitch and roll run from -1 to 1 and sit at (value + 1) / 2 on the bar: a yaw of 0.5 is
    // at 0.75, and a roll trim of 0.2 at 0.6. Throttle runs from 0 to 1 and rests at 0.5, so its
    // trim of -0.2 gives 0.30 both as figure and as position.
    for (const auto& [stick, figure, position] : {std::tuple("Throttle", "0.30", 0.3f),
                                                  {"Yaw", "0.50", 0.75f},
                                                  {"Pitch", "1.00", 1},
                                                  {"Roll", "0.20", 0.6f}}) {
        const std::string bar = Remote("RemoteInfo/") + stick;
        EXPECT_EQ(Label(bar + "/Value"), figure) << stick;
        EXPECT_NEAR(Find(bar + "/Slider")->Get<engine::Slider>()->Value(), position, 0.001f) << stick;
    }
    Click(Tabs("ActionBtnList/SaveBtn"));
    // The bar reads 0.20, but the profile keeps the sign that the game uses.
    EXPECT_FLOAT_EQ(Saved().mobilectrlsetting().rolldelta(), -0.2f);
}

// Every bar fills from its left end, and a stick or a trim pushed right or up moves the bar's edge to the
// right and reads as a positive number, whatever sign the game gives the stick.
TEST_F(Settings, EachLiveBarMovesTheWayItsStickAndItsTrimDo) {
    StartToTabs();
    ShowRemoteTab();
    // World x of a point on a node, from 0 at its left edge to 1 at its right. World positions let
    // the fill be compared with the bar around it.
    const auto xAt = [this](const std::string& path, float across) {
        const auto node = Find(path);
        return node->ToWorld({engine::Rect::AreaOf(node.Get()).At({across, 0.5f}), 0}).x;
    };
    for (const auto& [stick, push] : {std::pair("Throttle", host::Sticks{.climb = 1}),
                                      {"Yaw", {.turn = 1}},
                                      {"Pitch", {.forward = 1}},
                                      {"Roll", {.right = 1}}}) {
        const std::string bar = Remote("RemoteInfo/") + stick;
        const std::string fill = bar + "/Slider/Fill";
        // Centres the sticks before the edge is measured. The trims left by earlier rounds belong
        // to other bars, so atRest is free of both stick and trim.
        drone.SetSticks({});
        RunSeconds(0.1);
        const float atRest = xAt(fill, 1);
        EXPECT_NEAR(xAt(fill, 0), xAt(bar + "/Slider", 0), 0.5f) << stick << " fills from the left";
        drone.SetSticks(push);
        RunSeconds(0.1);
        EXPECT_GT(xAt(fill, 1), atRest) << stick;
        EXPECT_EQ(Label(bar + "/Value"), "1.00") << stick;
        // The stick is centred again, so it is the trim alone that moves the edge in the checks
        // below.
        drone.SetSticks({});
        Drag(Remote("Minitrim/") + stick + "/Slider", {100, 0});
        RunSeconds(0.1);
        EXPECT_GT(xAt(fill, 1), atRest) << stick << "'s trim";
        EXPECT_THAT(Label(Remote("Minitrim/") + stick + "/Value"), testing::StartsWith("0."))
            << stick << "'s trim";
        EXPECT_THAT(Label(bar + "/Value"), testing::Not(testing::StartsWith("-"))) << stick << "'s trim";
    }
}

TEST_F(Settings, AButtonServesOneRoleAndEveryCopyKnowsIt) {
    StartToTabs();
    ShowRemoteTab();
    Learn("Resetfly", Key::Space);
    // Space already serves Resetfly. Giving it to Shoot has to take it away there, or one press
    // would do both.
    Learn("Shoot", Key::Space);
    EXPECT_EQ(Binding("Resetfly"), "Not set");
    Click(Remote("DiyBtnSet/Resetfly/BtnSet"));
    // Buttons count from 0 in the code and from 1 on the screen, so + 5 is shown as Button 6.
    drone.PressButton(host::buttons::firstOfJoystick + 5);
    RunSeconds(1.1);
    EXPECT_EQ(Binding("Resetfly"), "Button 6") << "a gamepad's or a transmitter's sixth";

    support::SwitchLayout(*this, true);
    ShowRemoteTab();
    // The pop-up of the last assignment must not turn up again in the other layout.
    EXPECT_FALSE(IsShown(Tabs("Remote/PopUp")));
    EXPECT_EQ(Binding("Shoot"), "Space");
    PressKey(Key::Space);
    // Short enough to catch the flash that answers an assigned key: the button is then less than
    // half opaque, in both eyes.
    RunSeconds(0.15);
    for (const std::string eye : {"Left", "Right"}) {
        const auto button = Find("Goggle/" + eye + "/Remote/ItemContent/DiyBtnSet/Shoot/BtnSet");
        EXPECT_LT(button->Get<engine::Image>()->GetColor().a, 0.5f) << eye << " flashes";
    }

    Click(Remote("DiyBtnSet/Shoot/BtnSet"));
    // This button calls off the wait for a key, so the R pressed next must not be assigned.
    Click("Goggle/Right/Remote/PopUp/Check/Button");
    PressKey(Key::R);
    EXPECT_EQ(Binding("Shoot"), "Space");
}

TEST_F(Settings, ThePanelsCanBeClosedInTheMiddleOfASlideOrATimer) {
    StartToTabs();
    // Nothing waits between this click and the next, so the panel closes while the tabs are still
    // sliding.
    Click(Tabs("TypeBtnList/RemoteSet"));
    Click(Tabs("CloseBtn"));

    OpenTabs();
    ShowRemoteTab();
    // Learn is not used here, because its wait would let the timer of the pop-up run out. The save
    // has to come while that timer still runs.
    Click(Remote("DiyBtnSet/Shoot/BtnSet"));
    PressKey(Key::Space);
    Click(Tabs("ActionBtnList/SaveBtn"));

    SimParaPanel::Open(true);
    // After five frames the panel is still opening when it is closed again.
    RunFrames(5);
    Click(Tabs("CloseBtn"));
    Click(Menu("Content/Menu/LanBtn"));
    Click(Menu("Close"));
    // Two seconds let slides and timers that were left behind run out, and the key press after
    // them reaches a listener that should have gone. Either would now act on a panel that has been
    // closed.
    RunSeconds(2);
    PressKey(Key::Space);
    EXPECT_FALSE(IsShown("SimParaPanel") || IsShown("SettingsMainMenu"));
}

}  // namespace
}  // namespace game
