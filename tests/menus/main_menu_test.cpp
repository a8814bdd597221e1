/*
 * Checks the main menu as a player meets it: what it shows in either layout and language, when it
 * hides, how the back key peels off the panels above it, and what its entrances set up for a
 * flight. The menu is reached through static calls of InitCtrlMgr that share one instance:
 * InitInstance builds it once, Clear hides it and Open shows it again. Tests that need it at rest
 * begin with StartAndSettle; the one about the slide-in takes the steps itself.
 */
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/graphics/graphic.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/stage_data.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/stage/fight_manager.h"
#include "support/game_test.h"
#include "support/menu_walker.h"
#include "support/stage_launcher.h"

namespace game {
namespace {

using namespace support;
using Texts = std::vector<std::string>;

class MainMenu : public GameTest {
protected:
    static std::string Menu(const std::string& path) { return InCopy("InitMain", path); }

    // The extra second lets the entrances finish sliding in, since clicks are ignored until then.
    void StartAndSettle() {
        StartToMenu(*this);
        RunSeconds(1);
    }
};

TEST_F(MainMenu, ShowsOnlyTheRealEntrancesInEitherLayoutAndLanguage) {
    StartAndSettle();
    // The whole list is compared, so an entrance of the simulated set or a change of order fails
    // too.
    EXPECT_EQ(Labels("InitMain"),
              (Texts{"Racing", "Collecting", "Fighting", "Free Flight", "Settings", "Records"}));

    // Both changes reach a menu that is hidden, and only Open shows it again.
    InitCtrlMgr::Clear();
    PlayerInfoStore::SetLanguage(LanguageType::Chinese);
    InitCtrlMgr::ReFreshText();
    SwitchLayout(*this, true);
    InitCtrlMgr::InitInstance();
    // A few frames pass so that a menu brought back by the layout switch or by InitInstance would
    // be seen.
    RunFrames(3);
    EXPECT_FALSE(IsShown("InitMain"));
    InitCtrlMgr::Open();
    EXPECT_FALSE(IsShown("InitMain/Normal"));
    EXPECT_EQ(Label("InitMain/Goggle/Right/ContentList/RealContent/Cross"), "竞速");
}

TEST_F(MainMenu, IsBuiltOnceAndIgnoresClicksWhileTheEntrancesSlideIn) {
    Start();
    // The steps are taken one at a time here, so that the second InitInstance falls between the
    // building of the menu and its first showing.
    ClickWhenReady("LanSettingsPanel/Panel/Content/OkBtn");
    RunUntil(InitCtrlMgr::IsInit);
    InitCtrlMgr::InitInstance();
    RunUntilShown("InitMain");
    RunSeconds(0.3);
    // 0.3 seconds after the menu appears the entrances are still moving. The click must be dropped
    // and not kept for later, and the 0.4 seconds after it would be enough for the selection
    // screen to show up.
    Click(Menu("ContentList/RealContent/Cross"));
    RunSeconds(0.4);
    EXPECT_FALSE(IsShown("SelectedItemPanel"));

    InitCtrlMgr::Clear();
    EXPECT_FALSE(IsShown("InitMain")) << "a second menu was built";
}

// The back key closes whatever lies on top, as its close button does, and asks to quit only from the menu
// itself.
TEST_F(MainMenu, TheBackKeyClosesWhatLiesOnTopAndAsksToQuitOnlyFromTheMenu) {
    StartAndSettle();
    // Presses the key and gives a closing effect 0.6 seconds to end. The check on the message box
    // belongs to each press: a key that closed a panel and also reached the menu would leave the
    // quit question open. It holds just as well when the press cancels that question.
    const auto back = [this] {
        PressKey(engine::Key::Escape);
        RunSeconds(0.6);
        EXPECT_FALSE(IsShown(InCopy("MessageBox", "Content"))) << "a question is open";
    };
    const auto open = [this](const std::string& button, const std::string& panel) {
        ClickWhenReady(button);
        RunUntilShown(panel);
        RunSeconds(0.6);
    };

    for (const bool goggles : {false, true}) {
        SCOPED_TRACE(goggles ? "goggles" : "normal");
        SwitchLayout(*this, goggles);
        open(Menu("SettingsBtn/TouchRect"), "SettingsMainMenu");
        open(InCopy("SettingsMainMenu", "Content/Menu/GameBtn"), "SimParaPanel");
        // One press closes one panel: the tabs go first, and the settings menu stays until the
        // second press.
        back();
        EXPECT_FALSE(IsShown("SimParaPanel"));
        EXPECT_TRUE(IsShown("SettingsMainMenu"));
        back();
        EXPECT_FALSE(IsShown("SettingsMainMenu"));

        // The medal page has no way back to the record page but closing the records.
        open(Menu("LoginBtn/TouchRect"), "PlayerRecordPanel");
        ClickWhenReady(InCopy("PlayerRecordPanel", "Panel/Record/ExplainBtn"));
        back();
        EXPECT_FALSE(IsShown("PlayerRecordPanel"));
    }

    // The loop ended with the goggles on, so the rest of the test runs in that layout.
    OpenEntrance(*this, EntranceType::Cross);
    RunSeconds(0.6);
    open(InCopy("SelectedItemPanel", "StageInfo/Content/ShareBtn"), "PlayerRankPanel");
    back();
    EXPECT_FALSE(IsShown("PlayerRankPanel"));
    EXPECT_TRUE(IsShown("SelectedItemPanel"));
    back();
    EXPECT_FALSE(IsShown("SelectedItemPanel"));
    EXPECT_TRUE(IsShown("InitMain"));

    // The quit question: the key cancels it, and its yes quits.
    PressKey(engine::Key::Escape);
    EXPECT_THAT(Labels("MessageBox"), testing::Contains("Quit the game?"));
    back();
    EXPECT_FALSE(engine::Application::QuitRequested());
    // With the menu hidden and nothing above it, the key has nothing to close and must not ask to
    // quit either; back checks the latter.
    InitCtrlMgr::Clear();
    back();
    InitCtrlMgr::Open();
    PressKey(engine::Key::Escape);
    ClickWhenReady(InCopy("MessageBox", "EnsureBtn"));
    EXPECT_TRUE(engine::Application::QuitRequested());
}

// Both eyes show the same screen, so the pointer over a button in one eye lights it up in both.
TEST_F(MainMenu, InTheGogglesAButtonUnderThePointerLightsUpInBothEyes) {
    StartAndSettle();
    SwitchLayout(*this, true);
    // Returns the paths of the highlighted graphics in one eye. The path of the eye's copy is cut
    // off the front, so the lists of the two eyes can be compared directly.
    const auto lit = [this](const std::string& eye) {
        const auto copy = Find("InitMain/Goggle/" + eye);
        std::vector<std::string> found;
        for (const auto& graphic : copy->GetAllInChildren<engine::Graphic>()) {
            if (graphic->Highlight() > 0)
                found.push_back(graphic->GetNode().Path().substr(copy->Path().size()));
        }
        return found;
    };
    // The mouse feed takes screen positions, so the middle of the node's area goes through the
    // canvas that the node belongs to. The half second gives the highlight time to follow.
    const auto pointAt = [this](const std::string& path) {
        const auto node = Find(path);
        engine::InputFeed::MoveMouse(engine::Canvas::Of(*node)->ToScreen(*node).Apply(
            engine::Rect::AreaOf(node.Get()).At({0.5f, 0.5f})));
        RunSeconds(0.5);
    };
    for (const auto& [eye, button] : {std::pair("Left", "SettingsBtn/TouchRect"),
                                      {"Right", "LoginBtn/TouchRect"},
                                      {"Right", "ContentList/RealContent/Fight"}}) {
        SCOPED_TRACE(std::string(eye) + " " + button);
        pointAt("InitMain/Goggle/" + std::string(eye) + "/" + button);
        // Exactly one means that the button pointed at in the round before has gone dark again.
        EXPECT_THAT(lit("Left"), testing::SizeIs(1));
        EXPECT_EQ(lit("Left"), lit("Right"));
    }
    // Close to a corner of the screen and away from the buttons, so nothing may stay lit.
    engine::InputFeed::MoveMouse({2, 2});
    RunSeconds(0.5);
    EXPECT_THAT(lit("Left"), testing::IsEmpty());
    EXPECT_THAT(lit("Right"), testing::IsEmpty());
}

TEST_F(MainMenu, FreeFlightHidesTheMenuOnlyOnceItsSceneIsThere) {
    StartAndSettle();
    // Simulated control is set first, so the check for real control below passes only if the
    // entrance itself changes it.
    PlayerInfo::SetCtrlMode(CtrlMode::SimulationByPhysic);
    OpenEntrance(*this, EntranceType::Free);
    // The scene is not there yet when OpenEntrance returns, and the menu has to stay on the screen
    // until it is.
    EXPECT_TRUE(IsShown("InitMain"));
    RunUntil(FightManager::IsInFightScene);
    EXPECT_FALSE(IsShown("InitMain"));
    EXPECT_TRUE(PlayerInfo::IsRealCtrlMode());
    EXPECT_EQ(PlayerInfo::GetCurPlayMode(), PlayMode::FreeFlyMode);
    EXPECT_EQ(PlayerInfo::GetStageData()->stageId, FightConsts::realFreeFlyStageId());
}

TEST_F(MainMenu, AHiddenModeButtonSwitchesEveryCopy) {
    StartAndSettle();
    // The button is inactive in the menu, so the test shows it before clicking. The click goes to
    // one layout and the result is read in the other, which must have followed.
    Find(Menu("ButtonList"))->At("SimMode")->SetActive(true);
    Click(Menu("ButtonList/SimMode"));
    RunSeconds(1);
    SwitchLayout(*this, true);
    EXPECT_TRUE(IsShown(Menu("BgList/SimBg")));
    EXPECT_FALSE(IsShown(Menu("BgList/RealBg")) || IsShown(Menu("ContentList/RealContent")));

    Click(Menu("ContentList/SimContent/DIY"));
    EXPECT_TRUE(IsShown("InitMain"));
    Click(Menu("ContentList/SimContent/Dubai"));
    EXPECT_FALSE(IsShown("InitMain"));
}

TEST_F(MainMenu, ANickNameIsCutAfterFiveCharacters) {
    StartAndSettle();
    // The cut counts characters and not bytes: a Chinese character takes three bytes in UTF-8, yet
    // five of the six remain. A name of exactly five, like Alice, stays whole and gets no dots.
    for (const auto& [name, shown] :
         {std::pair{"Alice", "Alice"}, {"Robert", "Rober..."}, {"一二三四五六", "一二三四五..."}}) {
        InitCtrlMgr::GetInstance()->Copies().Normal()->changeLoginNickName(name);
        EXPECT_EQ(Label(Menu("LoginBtn/Text")), shown);
    }
}

}  // namespace
}  // namespace game
