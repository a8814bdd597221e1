#include "game/menus/main_menu/init_ctrl_mgr.h"

#include "game/hud/panels/sim_ready_panel.h"

namespace game {

void InitCtrlMgr::InitInstance() {
    if (!IsInit()) Panel::Open();
}

void InitCtrlMgr::Open() {
    if (!instance) return;
    instance->Active(true);
    SimReadyPanel::Closed();
}

void InitCtrlMgr::ReFreshText() {
    if (instance) instance->copies.ForEach(&InitCtrlLogic::RefreshLanguage);
}

void InitCtrlMgr::OnInit() {
    copies.Attach(GetNode());
    FollowDisplayMode([this] { copies.ShowCurrent(); }, RefreshSpan::UntilDestroyed);
    UIManager::UpdateExitGoggleBtnTex();
}

}  // namespace game
