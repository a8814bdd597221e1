/*
 * Opens the settings panel, switches its two tabs and decides on the way out what becomes of the
 * changes. Open notes the settings as they are, the tabs then alter the live ones, and ParaChange
 * records that they did. Leaving by the save button writes them if needed; the exit button asks
 * first, and a refusal puts the noted settings back. All these ways end in Clear, which destroys
 * the panel. The flags are static, so they outlast the panel and Open has to set them afresh.
 */
#include "game/menus/settings/sim_para_panel.h"

#include "game/core/helpers/game_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/panel_helper.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/texts/language_data.h"
#include "game/flight/sim/calculate_base_physics.h"
#include "game/menus/settings/choice_mark.h"
#include "game/menus/settings/settings_custom_mgr.h"
#include "game/menus/settings/settings_remote_panel.h"
#include "game/stage/fight_manager.h"

namespace game {
namespace {

// A tab's local x.
constexpr float tabShownX = 0;
constexpr float tabHiddenX = 1200;

// Holds just a plain function pointer, so the answer does not depend on a copy of the panel that
// Clear destroys.
Callback WithClickSound(void (*answer)()) {
    return [answer] {
        GameHelper::PlayeUIBtnAudio();
        answer();
    };
}

}  // namespace

void SimParamSetting::Init() {
    BindClick("TypeBtnList/Common", &SimParamSetting::OnCustomClick);
    BindClick("TypeBtnList/RemoteSet", &SimParamSetting::OnRemoteClick);
    BindClick("ActionBtnList/SaveBtn", &SimParaPanel::OnSaveClick);
    BindClick("ActionBtnList/ExitBtn", &SimParaPanel::OnExitClick);
    BindClick("CloseBtn", &SimParaPanel::OnExitClick);
    BindBackKey("CloseBtn");
    // Brings pages and marks in line with the starting tab. OnTabClick could not do it, as it
    // ignores the tab that is already current.
    UpdateUIOnTab();

    SetText("TypeBtnList/Common/Label", LanguageId::SETTING_CUSTOM);
    SetText("TypeBtnList/RemoteSet/Label", LanguageId::SETTING_REMOTE);
    SetButtonText("ActionBtnList/SaveBtn", LanguageId::SIM_SAVE);
    SetButtonText("ActionBtnList/ExitBtn", LanguageId::SIM_EXIT);
}

void SimParamSetting::OnTabClick(TabType tab) {
    if (tab == curTabType) return;
    SwitchTab(tab);
    // Only the left eye's copy passes its tab on to its relatives; a click in another copy
    // switches that copy alone. SwitchTab is sent rather than OnTabClick, so the call is not
    // passed on again.
    if (logicType == UILogicType::GoggleLeft) ForRelatives(&SimParamSetting::SwitchTab, tab);
}

void SimParamSetting::SwitchTab(TabType tab) {
    curTabType = tab;
    UpdateUIOnTab();
}

void SimParamSetting::UpdateUIOnTab() const {
    const bool isCommon = curTabType == TabType::Common;
    GuiHelper::TweenSwitch(At(isCommon ? "Remote" : "Common"), At(isCommon ? "Common" : "Remote"), tabHiddenX,
                           tabShownX);
    MarkChoice(At("TypeBtnList/Common"), isCommon, "Label");
    MarkChoice(At("TypeBtnList/RemoteSet"), !isCommon, "Label");
}

void SimParaPanel::Open(bool inGame) {
    // Ignores further requests until OnInit or Clear resets the flag.
    if (isOpening) return;
    paraChange = false;
    // Must be taken before the tabs can touch the live settings, since OnCancel restores from it.
    settingsAtOpen = Handle<const PlayerSettings>::Of(*PlayerInfoStore::PlayerSettingData());
    isInGame = inGame;
    isOpening = true;
    UIManager::UpdateExitGoggleBtn(false);
    Panel::Open();
}

void SimParaPanel::Clear() {
    if (!instance) return;
    // Reads the flag and resets it in one step, so that the flight is handed back once for each
    // opening.
    if (std::exchange(isInGame, false)) {
        FightManager::PauseRemoteInput(false);
        UIManager::ShowDistrotion(PlayerInfoStore::SnowFlakes());
    }
    instance->GetNode().DestroyNow();
    // The callers save or put back before they call Clear, so the flight is updated from the
    // settings that finally hold.
    CalculateBasePhysics::UpdateSimCtrlArgs();
    isOpening = false;
    UIManager::UpdateExitGoggleBtn(true);
}

void SimParaPanel::OnInit() {
    PanelHelper::PanelOpenEffect(GetNode());
    // Both tabs share the live settings that OnSaveClick later writes, so neither has to hand its
    // changes over.
    const Handle<PlayerSettings> myData = PlayerInfoStore::PlayerSettingData();
    LayoutCopies<SettingsCustomMgr>().AttachBelow(GetNode(), "Common", myData);
    LayoutCopies<SettingsRemotePanel>().AttachBelow(GetNode(), "Remote", myData);
    copies.Attach(GetNode());
    FollowDisplayMode([this] { copies.ShowCurrent(); });
    UIManager::ShowDistrotion(false);
    isOpening = false;
}

void SimParaPanel::OnReopen() {
    PanelHelper::PanelOpenEffect(GetNode());
}

void SimParaPanel::OnSaveClick() {
    if (paraChange) PlayerLocalDataMgr::SaveSimParamInfo(*PlayerInfoStore::PlayerSettingData());
    Clear();
}

void SimParaPanel::OnCancel() {
    // Has to precede Clear, or the flight would take over the rejected values.
    SettingsCustomMgr::PutBack(*PlayerInfoStore::PlayerSettingData(), *settingsAtOpen);
    Clear();
}

void SimParaPanel::OnExitClick() {
    // Without a change there is nothing to ask, and the panel closes at once.
    if (!paraChange) return Clear();
    // The texts are the question, the answer that saves and the answer that discards; the
    // callbacks for the two answers follow.
    UIManager::MessageBoxShow({LanguageDataMgr::GetLanguageTxt(LanguageId::SIM_EXIT_TIPS),
                               LanguageDataMgr::GetLanguageTxt(LanguageId::APP_QUIT_ENSURE),
                               LanguageDataMgr::GetLanguageTxt(LanguageId::APP_QUIT_CANCEL)},
                              WithClickSound(&OnEnsure), {}, WithClickSound(&OnCancel));
}

}  // namespace game
