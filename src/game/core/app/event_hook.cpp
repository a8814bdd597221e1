/*
 * Carries out the steps that touch many modules when the game starts, leaves a fight or changes
 * its display mode. The start-up steps run from loading the profile to hiding the loading screen.
 * Each ends by setting off work that leads to the next one, except that OnLoadLocalData calls its
 * successor directly when no language has to be chosen.
 */
#include "game/core/app/event_hook.h"

#include "game/core/app/audio_manager.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/logger.h"
#include "game/core/overlays/ui_loading.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/replay/replay_manager.h"
#include "game/flight/input/remote_input.h"
#include "game/flight/link/video_stream.h"
#include "game/hud/minimap/hud_mini_map_mgr.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/menus/settings/lan_settings_panel.h"

namespace game {

void EventHook::OnGameInited() {
    UILoading::UpdateUI(0.95f);
    PlayerLocalDataMgr::LoadData();  // goes on with OnLoadLocalData
}

void EventHook::OnLoadLocalData() {
    UIManager::Update3DContent(false);
    UILoading::UpdateLanguage();
    if (PlayerInfoStore::IsFistRunApp()) {
        LanSettingsPanel::Open();  // its buttons go on with OnFirstSetLanguage
    } else {
        OnFirstSetLanguage();
    }
}

void EventHook::OnFirstSetLanguage() {
    HudMiniMapMgr::GetInstance();
    HudMiniMapMgr::Show(false);
    RemoteInput::InitInstance();
    UIManager::Update3DContent(false);
    ReplayManager::Open();
    GameHelper::StopAllBgAudio();
    GameHelper::PlayUiBgAudio();
    // the host answers with OnConnectSerialOk
    if (const auto video = VideoStream::GetInstance()) return video->ConnectVFSerial();
    // Without a video stream no connection is requested, so this call does not lead on to
    // OnConnectSerialOk, which is what hides the loading screen.
    Logger::LogError("EventHook OnFirstSetLanguage VideoStream is null!");
}

void EventHook::OnConnectSerialOk() {
    InitCtrlMgr::InitInstance();
    UILoading::Show(false);
}

void EventHook::OnQuitFight() {
    GameHelper::PlayUiBgAudio();
    // The engine needs its own stop, because its node does not carry the loop prefix and a change
    // of music passes it by.
    AudioManager::StopEngineAudio();
    PlayerInfo::OnGameEnd();
    UIManager::ShowDistrotion(false);
    UIManager::Update3DContent(false);
}

void EventHook::OnChangeViewMode() {
    UIManager::OnDisplayModeSwitch();
}

}  // namespace game
