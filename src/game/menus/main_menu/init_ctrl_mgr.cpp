/*
 * Keeps the main menu's one instance: builds it, shows it again, passes a change of language to
 * its copies, and asks before quitting.
 */
#include "game/menus/main_menu/init_ctrl_mgr.h"

#include "engine/platform/application.h"
#include "game/core/ui/back_key.h"
#include "game/data/texts/language_data.h"
#include "game/hud/panels/sim_ready_panel.h"

namespace game {

void InitCtrlMgr::InitInstance() {
    if (!IsInit()) Panel::Open();
}

void InitCtrlMgr::Open() {
    if (!instance) return;
    instance->Active(true);
    // The ready panel opened by a simulated list must not stay over the menu.
    SimReadyPanel::Closed();
}

void InitCtrlMgr::ReFreshText() {
    if (instance) instance->copies.ForEach(&InitCtrlLogic::RefreshLanguage);
}

void InitCtrlMgr::AskToQuit() {
    UIManager::MessageBoxShow({LanguageDataMgr::GetLanguageTxt(LanguageId::APP_QUIT_CONFIRM),
                               LanguageDataMgr::GetLanguageTxt(LanguageId::APP_QUIT_ENSURE),
                               LanguageDataMgr::GetLanguageTxt(LanguageId::APP_QUIT_CANCEL)},
                              [] { engine::Application::Quit(); });
}

void InitCtrlMgr::OnInit() {
    // The copies are attached first, since the display mode's callback shows one of them.
    copies.Attach(GetNode());
    GetNode().Add<BackKeyTarget>()->SetAction(&InitCtrlMgr::AskToQuit);
    FollowDisplayMode([this] { copies.ShowCurrent(); }, RefreshSpan::UntilDestroyed);
    UIManager::UpdateExitGoggleBtnTex();
}

}  // namespace game
