/*
 * Turns a choice in the main menu into what it leads to. One switch sorts the entrances into stage
 * lists, flights of a fixed stage, panels and a few special cases. Flights share one path, which
 * records the control mode, the stage and its scene before it starts loading, so that the fight
 * manager is created with the choice in place.
 */
#include "game/menus/main_menu/entrances.h"

#include "game/core/app/scene_loading.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/logger.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/scene_data.h"
#include "game/data/stages/stage_data.h"
#include "game/hud/panels/sim_ready_panel.h"
#include "game/menus/info/airplane_options_panel.h"
#include "game/menus/info/copter_intro_panel.h"
#include "game/menus/level_select/select_level_mgr.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"
#include "game/menus/settings/sim_para_panel.h"
#include "game/stage/fight_manager.h"
#include "game/stage/teaching/teaching_panel.h"

namespace game {
namespace {

// The menu stays until the scene has loaded.
void FlyRealStage(const std::string& stageId, PlayMode playMode, bool showVideo) {
    PlayerInfo::SetCtrlMode(CtrlMode::Real);
    // The rows are looked up before the load starts, so a stage without one ends the flight while
    // the menu still stands.
    const auto scene = SceneDataMgr::GetDataItemById(StageDataMgr::GetDataItemById(stageId)->sceneId);
    PlayerInfo::SetFightData(stageId, playMode, scene);
    // The flag is captured by value, since the callback may run after this function has returned.
    SceneLoading::LoadScene(scene->sceneName, [showVideo] {
        InitCtrlMgr::Clear();
        FightManager::InitInstance();
        if (showVideo) UIManager::Update3DContent(true);
    });
}

void FlyLesson(const std::string& stageId, PlayMode playMode, bool showVideo) {
    GameHelper::PlayeUIBtnAudio();
    FlyRealStage(stageId, playMode, showVideo);
}

void MakeWayForPanel() {
    GameHelper::PlayeUIBtnAudio();
    InitCtrlMgr::Clear();
}

}  // namespace

void Entrances::Enter(EntranceType type, bool lessonsShowVideo) {
    using enum EntranceType;
    switch (type) {
        case Cross:
        case Collect:
        case Fight:
            SelectLevelMgr::GetInstance(type);
            return;
        case SimCross:
        case SimCollect:
        case SimFight:
            // A simulated list needs one step more than a real one: the ready panel opens after
            // it.
            SelectLevelMgr::GetInstance(type);
            return SimReadyPanel::Open();
        case Free:
            // Goes past FlyLesson, so no button sound is played here, and the video is shown
            // whatever the flag says.
            return FlyRealStage(FightConsts::realFreeFlyStageId(), PlayMode::FreeFlyMode, true);
        case TakeOnOff:
            return FlyLesson(FightConsts::teachingTakeOnOffId(), PlayMode::TakeOnOffTeachingMode,
                             lessonsShowVideo);
        case MoveRotate:
            return FlyLesson(FightConsts::teachingMoveRotateId(), PlayMode::MoveRotateTeachingMode,
                             lessonsShowVideo);
        case Connect:
            MakeWayForPanel();
            return TeachingPanel::Open(PlayMode::ConnectDeviceTeachingMode);
        case K140Intro:
        case T330Intro:
            MakeWayForPanel();
            return CopterIntroPanel::Open(type == K140Intro ? CopterType::K140 : CopterType::T330);
        case SimDroneOpt:
            return AirplaneOptionsPanel::Open();
        case SimParaSet:
            return SimParaPanel::Open(true);
        case SimDubai:
            return InitCtrlMgr::Clear();
        case Sim_DIY:
            return;
        // Not an entrance but the value for no choice, so it is logged.
        case None:
            return Logger::LogError("OnEntranceBtnClick Do not have this type = None");
    }
}

}  // namespace game
