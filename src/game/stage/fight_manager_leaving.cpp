/*
 * Leaves, restarts or changes a stage in steps joined by timers, scene loads or a fade. The ways
 * out destroy the controller through Clear and load the main scene; the next stage is then loaded
 * from there, and InitInstance sets it up anew. A restart keeps the controller and puts the craft,
 * targets and HUD back while the screen is black, then starts play once the picture has returned.
 */
#include "game/core/app/event_hook.h"
#include "game/core/app/scene_loading.h"
#include "game/core/app/time_manager.h"
#include "game/core/constants/scene_const.h"
#include "game/core/overlays/fade_screen.h"
#include "game/core/overlays/ui_loading.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/scene_data.h"
#include "game/flight/craft/main_role.h"
#include "game/flight/view/record_camera.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/hud/minimap/hud_mini_map_mgr.h"
#include "game/hud/panels/ready_panel.h"
#include "game/menus/level_select/select_level_mgr.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/stage/combat/npc_mgr.h"
#include "game/stage/course/check_points_mgr.h"
#include "game/stage/fight_manager.h"
#include "game/stage/props/gift_mgr.h"
#include "game/stage/teaching/teaching_panel.h"

namespace game {

namespace {

constexpr float leavingProgress = 0.3f;  // of the loading bar
constexpr float quitDelay = 0.2f;        // seconds for the loading screen to appear
constexpr float nextStageDelay = 1;      // seconds between two stages
constexpr float restartFade = 1;         // seconds to black, and again back

// The loading screen goes only after the menus are open and the HUD is cleared, so it covers both
// steps.
void ReturnToMenus() {
    InitCtrlMgr::Open();
    SelectLevelMgr::Open();
    FightUIMgr::Clear();
    UILoading::Show(false);
    EventHook::OnQuitFight();
}

}  // namespace

void FightManager::Quit() {
    UILoading::UpdateUI(leavingProgress);
    // The stage lives on during this delay; DelayQuit is what destroys it.
    TimeManager::RunAfterTime(quitDelay, &FightManager::DelayQuit);
}

void FightManager::DelayQuit() {
    Clear();
    ReadyPanel::Clear();
    HudMiniMapMgr::Show(false);
    SceneLoading::LoadScene(SceneConst::mainScene, ReturnToMenus);
}

void FightManager::PlayNextStage() {
    UILoading::UpdateUI(leavingProgress);
    Clear();
    FightUIMgr::Clear();
    ReadyPanel::Clear();
    SceneLoading::LoadScene(SceneConst::mainScene, [] {
        TimeManager::RunAfterTime(nextStageDelay, &FightManager::DelayRePlay);
        UILoading::Show(false);
    });
}

void FightManager::DelayRePlay() {
    // The scene is looked up when the timer fires, so PlayerInfo must name the new stage by then.
    SceneLoading::LoadScene(PlayerInfo::GetCurSceneData()->sceneName, &FightManager::InitInstance);
}

void FightManager::GoToFreeMode() {
    Clear();
    SceneLoading::LoadScene(SceneConst::mainScene, [] { UILoading::Show(false); });
}

void FightManager::Clear() {
    if (!instance) return;
    TeachingPanel::Clear();
    // The instance is let go after the node is destroyed, so whatever the destruction calls
    // through the static functions still finds it.
    instance->GetNode().DestroyNow();
    instance = nullptr;
}

void FightManager::DestroyRecordCameras() {
    if (!instance) return;
    if (const auto cameras = instance->GetNode().GetInChildren<RecordCameraMgr>()) cameras->Clear();
}

void FightManager::PlayAgain() {
    if (!instance) return;
    FightUIMgr::StopCountDown();
    instance->ReInit();
}

void FightManager::ReInit() {
    if (curState == FightState::Inited) return;
    FadeScreen::FadeBlackThenBack(restartFade, engine::Bind(this, &FightManager::DelayReInit),
                                  engine::Bind(this, &FightManager::OnReInitFinished));
}

// Runs while the screen is black.
void FightManager::DelayReInit() {
    mainRole->ResetNoFade();
    mainRole->ResetScore();
    FightUIMgr::ResetProgress();
    if (npcMgr) npcMgr->ReInit();
    if (giftMgr) giftMgr->ReInit();
    if (cpMgr) cpMgr->ReInit();
    // This follows the managers' ReInit because the old targets may be gone by then: GiftMgr, for
    // one, destroys its gifts and makes new ones.
    PlaceBeforeFirstTarget();
    if (FightConsts::IsTypeHaveMinimap(curPlayMode)) HudMiniMapMgr::Show(true);
}

void FightManager::OnReInitFinished() {
    // The state must leave Over before anything below can end the stage, or OnFightOver would
    // return at once and no result would appear.
    curState = FightState::Started;
    if (HasNothingToPlayFor()) return OnFightOver();
    // The other modes do not start the clock here. In a gift stage, GiftMgr starts it when the
    // first gift goes.
    if (!FightConsts::IsFightMode(curPlayMode)) return;
    mainRole->StartFire();
    FightUIMgr::StartFire();
    FightUIMgr::StartCountDown();
    // Last, as at the first start: waves without a drone end the stage here.
    if (npcMgr) npcMgr->StartStage();
}

}  // namespace game
