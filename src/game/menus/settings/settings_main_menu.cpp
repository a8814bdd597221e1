/*
 * Each layout copy of this small settings window binds its own buttons, and a click that changes
 * the view is passed on to all copies so that they stay alike. A language choice goes into the
 * player store first; then the texts of this window and of two other menus are read again, and the
 * marks on the choices follow. Both the save button and the close button save, so closing the
 * window keeps the choice too.
 */
#include "game/menus/settings/settings_main_menu.h"

#include "game/core/ui/gui_helper.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/texts/language_id.h"
#include "game/menus/level_select/select_level_mgr.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/menus/settings/choice_mark.h"
#include "game/menus/settings/sim_para_panel.h"

namespace game {
namespace {

// A page's local x.
constexpr float pageShownX = -205;
// A hidden page waits 400 units to the left of its shown place: -205 - 400 = -605.
constexpr float pageHiddenX = -605;

}  // namespace

void SettingsMainMenuLogic::Init() {
    using Logic = SettingsMainMenuLogic;
    menuTr = At("Content/Menu");
    // Looked up before the end of Init, where UpdateLanBtnsMark already reaches through
    // lanSelectTr.
    lanSelectTr = At("Content/LanSelect");

    BindClick("Content/Menu/GameBtn", [] { SimParaPanel::Open(true); });
    BindClick("Content/Menu/LanBtn", [this] { ForAllCopies(&Logic::DoLanSetBtnClick); });
    BindClick("Content/LanSelect/Chinese", &Logic::ChooseLanguage, LanguageType::Chinese);
    BindClick("Content/LanSelect/English", &Logic::ChooseLanguage, LanguageType::English);
    BindClick("Content/LanSelect/SaveBtn", &Logic::OnSaveBtnClick);
    // Captures nothing, so no member of this copy is needed once Clear has destroyed the menu's
    // node.
    BindClick("Close", [] {
        PlayerLocalDataMgr::SaveData();
        SettingsMainMenu::Clear();
    });
    BindBackKey("Close");

    RefreshLanguage();
    UpdateLanBtnsMark();
}

void SettingsMainMenuLogic::RefreshLanguage() const {
    SetText("Title", LanguageId::SETTING_TITLE);
    SetButtonText("Content/Menu/GameBtn", LanguageId::SETTING_DRONEPARM);
    SetButtonText("Content/Menu/LanBtn", LanguageId::SETTING_LANGUAGE);
    SetButtonText("Content/LanSelect/SaveBtn", LanguageId::SIM_SAVE);
}

void SettingsMainMenuLogic::DoLanSetBtnClick() const {
    // The page that leaves comes first, the one that enters second; DoSaveBtnClick swaps them.
    GuiHelper::TweenSwitch(menuTr, lanSelectTr, pageHiddenX, pageShownX);
}

void SettingsMainMenuLogic::DoSaveBtnClick() const {
    GuiHelper::TweenSwitch(lanSelectTr, menuTr, pageHiddenX, pageShownX);
}

void SettingsMainMenuLogic::ChooseLanguage(LanguageType language) {
    // The store must change first, because the refreshed texts and the marks below depend on the
    // language it holds.
    PlayerInfoStore::SetLanguage(language);
    SettingsMainMenu::OnSetLanguage();
    UIManager::UpdateExitGoggleBtnTex();
    ForAllCopies(&SettingsMainMenuLogic::UpdateLanBtnsMark);
}

void SettingsMainMenuLogic::OnSaveBtnClick() {
    PlayerLocalDataMgr::SaveData();
    ForAllCopies(&SettingsMainMenuLogic::DoSaveBtnClick);
}

void SettingsMainMenuLogic::UpdateLanBtnsMark() const {
    MarkChoice(lanSelectTr->At("Chinese"), PlayerInfoStore::Language() == LanguageType::Chinese);
    MarkChoice(lanSelectTr->At("English"), PlayerInfoStore::Language() == LanguageType::English);
}

void SettingsMainMenu::Clear() {
    if (instance) instance->GetNode().DestroyNow();
}

void SettingsMainMenu::OnSetLanguage() {
    // Only this step needs the window to exist; the other menus are refreshed either way.
    if (instance) instance->copies.ForEach(&SettingsMainMenuLogic::RefreshLanguage);
    InitCtrlMgr::ReFreshText();
    SelectLevelMgr::RefreshText();
}

void SettingsMainMenu::OnInit() {
    copies.Attach(GetNode());
    FollowDisplayMode([this] { copies.ShowCurrent(); });
}

}  // namespace game
