#include "engine/platform/application.h"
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

    void StartAndSettle() {
        StartToMenu(*this);
        RunSeconds(1);
    }
};

TEST_F(MainMenu, ShowsOnlyTheRealEntrancesInEitherLayoutAndLanguage) {
    StartAndSettle();
    EXPECT_EQ(Labels("InitMain"),
              (Texts{"Racing", "Collecting", "Fighting", "Free Flight", "Settings", "Records"}));

    // Both changes reach a menu that is hidden, and only Open shows it again.
    InitCtrlMgr::Clear();
    PlayerInfoStore::SetLanguage(LanguageType::Chinese);
    InitCtrlMgr::ReFreshText();
    SwitchLayout(*this, true);
    InitCtrlMgr::InitInstance();
    RunFrames(3);
    EXPECT_FALSE(IsShown("InitMain"));
    InitCtrlMgr::Open();
    EXPECT_FALSE(IsShown("InitMain/Normal"));
    EXPECT_EQ(Label("InitMain/Goggle/Right/ContentList/RealContent/Cross"), "竞速");
}

TEST_F(MainMenu, IsBuiltOnceAndIgnoresClicksWhileTheEntrancesSlideIn) {
    Start();
    ClickWhenReady("LanSettingsPanel/Panel/Content/OkBtn");
    RunUntil(InitCtrlMgr::IsInit);
    InitCtrlMgr::InitInstance();
    RunUntilShown("InitMain");
    RunSeconds(0.3);
    Click(Menu("ContentList/RealContent/Cross"));
    RunSeconds(0.4);
    EXPECT_FALSE(IsShown("SelectedItemPanel"));

    InitCtrlMgr::Clear();
    EXPECT_FALSE(IsShown("InitMain")) << "a second menu was built";
}

TEST_F(MainMenu, TheBackKeyAsksToQuitUnlessSomethingElseHasTheScreen) {
    StartAndSettle();
    InitCtrlMgr::OnShowSecondPage();
    PressKey(engine::Key::Escape);
    InitCtrlMgr::OnHideSecondPage();
    InitCtrlMgr::Clear();
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(IsShown("MessageBox"));

    InitCtrlMgr::Open();
    PressKey(engine::Key::Escape);
    EXPECT_THAT(Labels("MessageBox"), testing::Contains("Quit the game?"));
    ClickWhenReady(InCopy("MessageBox", "CancelBtn"));
    EXPECT_FALSE(engine::Application::QuitRequested());

    PressKey(engine::Key::Escape);
    ClickWhenReady(InCopy("MessageBox", "EnsureBtn"));
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(MainMenu, FreeFlightHidesTheMenuOnlyOnceItsSceneIsThere) {
    StartAndSettle();
    PlayerInfo::SetCtrlMode(CtrlMode::SimulationByPhysic);
    OpenEntrance(*this, EntranceType::Free);
    EXPECT_TRUE(IsShown("InitMain"));
    RunUntil(FightManager::IsInFightScene);
    EXPECT_FALSE(IsShown("InitMain"));
    EXPECT_TRUE(PlayerInfo::IsRealCtrlMode());
    EXPECT_EQ(PlayerInfo::GetCurPlayMode(), PlayMode::FreeFlyMode);
    EXPECT_EQ(PlayerInfo::GetStageData()->stageId, FightConsts::realFreeFlyStageId());
}

TEST_F(MainMenu, AHiddenModeButtonSwitchesEveryCopy) {
    StartAndSettle();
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
    for (const auto& [name, shown] :
         {std::pair{"Alice", "Alice"}, {"Robert", "Rober..."}, {"一二三四五六", "一二三四五..."}}) {
        InitCtrlMgr::GetInstance()->Copies().Normal()->changeLoginNickName(name);
        EXPECT_EQ(Label(Menu("LoginBtn/Text")), shown);
    }
}

}  // namespace
}  // namespace game
