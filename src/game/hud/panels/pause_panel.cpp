/*
 * Runs the pause menu of a stage and puts the HUD back when it goes. Opening records the play
 * mode, hides the HUD marks, pauses the fight and stops the firing; each layout copy then sets its
 * buttons by that mode. Closed hides the panel and resumes, while Clear drops it and leaves the
 * pause to its caller. Leaving takes a different path when the stage is the lesson on connecting a
 * device.
 */
#include "game/hud/panels/pause_panel.h"

#include "game/core/overlays/ui_loading.h"
#include "game/data/play/player_info.h"
#include "game/data/texts/language_id.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/hud/minimap/hud_mini_map_mgr.h"
#include "game/hud/panels/sim_ready_panel.h"
#include "game/hud/panels/stage_panels.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/menus/settings/sim_para_panel.h"
#include "game/stage/fight_manager.h"
#include "game/stage/teaching/teaching_panel.h"

namespace game {

namespace {

constexpr float leavingProgress = 0.3f;  // of the loading bar

// Flight aids that the drone does not offer yet.
constexpr std::array unreleasedButtons{"content/free", "content/oneBack", "content/noDir"};

}  // namespace

void PauseLogic::Init() {
    BindClick("content/btn/continue", &PausePanel::Closed);
    BindClick("content/btn/playAG", &PausePanel::OnPlayAgain);
    BindClick("content/btn/Settings", &PausePanel::OnSimSettings);
    BindClick("content/btn/exit", &PausePanel::OnExit);
    for (const auto* path : unreleasedButtons) BindClick(path, [] { UIManager::ShowTip("Coming soon!"); });
}

void PauseLogic::SetTexts() {
    SetText("title", LanguageId::GAME_PAUSE);
    SetButtonText("content/btn/continue", LanguageId::GAME_CONTINUE);
    SetButtonText("content/btn/playAG", LanguageId::GAME_AGAIN);
    SetButtonText("content/btn/Settings", LanguageId::SIM_SETTINGS);
    SetButtonText("content/btn/exit", LanguageId::GAME_BACKBTN);
    SetButtonText("content/free", LanguageId::GAME_FREEMODE);
    SetButtonText("content/oneBack", LanguageId::GAME_ONEKEYBACK);
    SetButtonText("content/noDir", LanguageId::GAME_NODIR);
}

// A hidden panel outlasts a stage that is won or lost, so nothing is left as an earlier stage had it.
void PauseLogic::InitSetByType(PlayMode mode) {
    using enum PlayMode;
    const bool isLessonFlight = mode == TakeOnOffTeachingMode || mode == MoveRotateTeachingMode;
    const bool isConnecting = mode == ConnectDeviceTeachingMode;

    SetTexts();
    At("BG")->SetActive(true);
    At("content/btn/continue")->SetActive(!isLessonFlight);
    // Free flight can be continued but not replayed, the two flight lessons offer neither, and
    // connecting a device can only be continued. The settings below are for simulated control, so
    // real control hides them in each mode.
    At("content/btn/playAG")->SetActive(!isLessonFlight && !isConnecting && mode != FreeFlyMode);
    At("content/btn/Settings")->SetActive(!isConnecting && !PlayerInfo::IsRealCtrlMode());
    for (const auto* path : unreleasedButtons) At(path)->SetActive(false);
    GetNode().MoveToFront();
}

void PausePanel::Open(PlayMode mode) {
    // The mode must be stored before the panel opens, because OnInit and OnReopen set up the
    // buttons from it.
    fightType = mode;
    StagePanels::ShowHudMarks(false);
    Panel::Open();
    if (mode != PlayMode::ConnectDeviceTeachingMode) FightManager::Pause(true);
    FightUIMgr::StopFire();
}

void PausePanel::Closed() {
    // Without a panel this must do nothing, or a stray call would resume a fight that was paused
    // for another reason.
    if (!instance) return;
    Panel::Closed();
    StagePanels::ShowHudMarks(true);
    FightManager::Pause(false);
    FightUIMgr::StartFire();
}

void PausePanel::Clear() {
    // The fight's pause is left alone here, unlike in Closed, so a caller that goes on with the
    // fight has to lift it, as OnPlayAgain does.
    if (!instance) return;
    Panel::Clear();
    StagePanels::ShowHudMarks(true);
    FightUIMgr::StartFire();
}

void PausePanel::OnInit() {
    copies.Attach(GetNode());
    // The layout can be switched in the settings that open over this panel.
    FollowDisplayMode([this] { copies.ShowCurrent(); }, RefreshSpan::UntilDestroyed);
    // The first opening needs the same set-up as later ones, and it can run only after the copies
    // are attached.
    OnReopen();
}

void PausePanel::OnReopen() {
    GetNode().MoveToFront();
    // The copies are all set up, not just the one on show, so a switch of layout brings up one
    // that already fits the mode.
    copies.ForEach(&PauseLogic::InitSetByType, fightType);
    StagePanels::PlayOpenEffect(copies);
}

void PausePanel::OnPlayAgain() {
    SimReadyPanel::Closed();
    Clear();
    // The pause is lifted before the restart, as Clear has not done so.
    FightManager::DoPause(false);
    FightManager::PlayAgain();
}

void PausePanel::OnExit() {
    // Opening in this mode did not pause a fight, so the way back skips the loading bar and Quit,
    // and leads from the lesson to the control menu.
    if (fightType == PlayMode::ConnectDeviceTeachingMode) {
        Clear();
        TeachingPanel::Clear();
        InitCtrlMgr::Open();
        return;
    }
    UILoading::UpdateUI(leavingProgress);
    FightManager::Quit();
    HudMiniMapMgr::Show(false);
    Clear();
}

void PausePanel::OnSimSettings() {
    // The pause panel stays open beneath the settings, so the fight remains paused while they are
    // changed.
    SimParaPanel::Open(true);
    FightManager::PauseRemoteInput(true);
}

}  // namespace game
