/*
 * Builds the managers when its node starts, then polls their flags each frame until all are set
 * and hands over to EventHook. Polling is needed because managers become ready at different
 * moments: AudioManager as soon as it is added, Loom and TimeManager only when they start.
 */
#include "game/core/app/main.h"

#include "engine/platform/application.h"
#include "engine/scene/component_types.h"
#include "game/core/app/asset_manager.h"
#include "game/core/app/audio_manager.h"
#include "game/core/app/event_hook.h"
#include "game/core/app/loom.h"
#include "game/core/app/scene_loading.h"
#include "game/core/app/time_manager.h"
#include "game/core/app/touch_manager.h"
#include "game/core/constants/layer_consts.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/config/config_data_mgr.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/net/net_manager.h"

namespace game {
namespace {

const engine::ComponentType<Main> mainType("Main");

// Has to name each manager that InitManagers creates; one left out would not be waited for, and
// start-up could reach it too early.
bool AreManagersReady() {
    return AssetManager::IsInited() && UIManager::IsInited() && TimeManager::IsInited() && Loom::IsInited() &&
           PlayerInfo::IsInited() && ConfigDataMgr::IsInited() && SceneLoading::IsInited() &&
           AudioManager::IsInited() && NetManager::IsInited() && TouchManager::IsInited();
}

}  // namespace

void Main::OnStart() {
    // Layers come first, so that they are defined before any manager's code runs.
    for (const char* layer : LayerConsts::all) engine::Layers::Define(layer);
    InitManagers();
    engine::Application::SetTargetFrameRate(targetFrameRate);
}

void Main::OnFrame() {
    if (isInited || !AreManagersReady()) return;
    // Set before the call, so that start-up is not set off again in the next frame even if it
    // throws.
    isInited = true;
    OnInitFinished();
}

void Main::OnQuit() {
    PlayerLocalDataMgr::SaveData();
}

void Main::OnInitFinished() {
    EventHook::OnGameInited();
}

// Gives each manager a named node of its own below Main's node.
template <class T>
void Main::AddModule(const char* name) {
    engine::Node::Create(name, GetNode())->Add<T>();
}

void Main::InitManagers() {
    // UIManager comes from its own GetInstance instead of AddModule, and ahead of the modules,
    // some of which move the loading bar as soon as they are added.
    UIManager::GetInstance();
    AddModule<AssetManager>("AssetManager");
    AddModule<TimeManager>("TimeManager");
    AddModule<AudioManager>("AudioManager");
    AddModule<Loom>("Loom");
    AddModule<PlayerInfo>("PlayerInfo");
    AddModule<ConfigDataMgr>("ConfigDataMgr");
    AddModule<SceneLoading>("SceneLoading");
    AddModule<NetManager>("NetManager");
    AddModule<TouchManager>("TouchManager");
}

}  // namespace game
