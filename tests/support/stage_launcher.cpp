#include "support/stage_launcher.h"

#include <algorithm>

#include "game/core/app/scene_loading.h"
#include "game/core/ui/layouts.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/scene_data.h"
#include "game/data/stages/stage_data.h"
#include "game/flight/link/drone_protocol.h"
#include "game/hud/minimap/hud_mini_map_mgr.h"
#include "game/hud/panels/lose_panel.h"
#include "game/hud/panels/success_panel.h"
#include "game/menus/level_select/select_level_mgr.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/stage/fight_manager.h"

namespace support {

using namespace game;

namespace {

constexpr double settleSeconds = 0.5;  // for templates to load and the link to answer

void ChooseSaveSlot(const std::string& stageId) {
    for (const SaveGameType family : saveFamilies) {
        const auto ids = PlayerInfoStore::GetStageListByType(family);
        const auto place = std::ranges::find(ids, stageId);
        if (place == ids.end()) continue;
        PlayerInfo::SetCurSaveType(family);
        return PlayerInfo::SetStageCount(static_cast<int>(place - ids.begin()) + 1);
    }
    PlayerInfo::SetCurSaveType(SaveGameType::None);
}

void LeaveStage(Driver& driver) {
    // A result panel that outlived its stage would not save the next win.
    SuccessPanel::Clear();
    LosePanel::Clear();
    FightManager::Quit();
    driver.RunUntil([] { return !FightManager::IsInFightScene(); }, 5, "the stage to be left");
    driver.RunSeconds(settleSeconds);
}

}  // namespace

void StartToMenu(Driver& driver, LanguageType language) {
    driver.Start();
    driver.RunUntil(PlayerInfoStore::IsInited, 10, "the profile");
    PlayerInfoStore::SetLanguage(language);
    if (PlayerInfoStore::IsFistRunApp()) {
        driver.ClickWhenReady("LanSettingsPanel/Panel/Content/OkBtn");
    }
    driver.RunSeconds(settleSeconds);
}

void EnterStage(Driver& driver, const std::string& stageId, std::optional<CtrlMode> control) {
    if (!PlayerInfoStore::IsInited()) StartToMenu(driver);
    // The game builds the menu when the link first answers, and would build it over a stage entered before.
    driver.RunUntil([] { return static_cast<bool>(InitCtrlMgr::GetInstance()); }, 10,
                    "the main menu, which comes once the link answers");
    if (FightManager::IsInFightScene()) LeaveStage(driver);
    const auto stage = StageDataMgr::GetDataItemById(stageId);
    if (!stage) throw DriverError("there is no stage " + stageId);

    PlayerInfo::SetCtrlMode(
        control.value_or(stage->isRealMode ? CtrlMode::Real : CtrlMode::SimulationByPhysic));
    ChooseSaveSlot(stageId);
    PlayerInfo::SetFightData(stageId, stage->Mode());
    HudMiniMapMgr::SetMinimapType(stage->Mode());
    InitCtrlMgr::Clear();
    SelectLevelMgr::Closed();
    SceneLoading::LoadScene(PlayerInfo::GetCurSceneData()->sceneName, [] {
        FightManager::InitInstance();
        UIManager::Update3DContent(true);
    });

    // The demo stage has no HUD and so never gets as far as the others.
    const bool isDemo = FightConsts::IsDibaiStage(stageId);
    const auto isBuilt = [&] {
        return isDemo ? FightManager::IsInFightScene() : FightManager::GetCurState() != FightState::None;
    };
    driver.RunUntil(isBuilt, 10, "stage " + stageId);
}

void PressStart(Driver& driver) {
    if (!FightManager::IsFightInitedState()) return;
    driver.RunUntil([] { return DroneProtocol::GPS_fix == 1; }, 30, "a fix");
    const std::string button =
        Layouts::IsGoggleMode() ? "ReadyPanel/Goggle/Left/StartBtn/4" : "ReadyPanel/Normal/StartBtn/4";
    driver.RunUntilShown(button);
    driver.RunFrames(2);  // for the panel to notice the fix
    driver.ClickWhenReady(button);
    // A stage may also end as it starts.
    driver.RunUntil([] { return !FightManager::IsFightInitedState(); }, 5, "the start");
}

void StartStage(Driver& driver, const std::string& stageId, std::optional<CtrlMode> control) {
    EnterStage(driver, stageId, control);
    PressStart(driver);
}

}  // namespace support
