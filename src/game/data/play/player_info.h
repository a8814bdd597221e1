#pragma once

#include <limits>
#include <string>

#include "engine/math/vector.h"
#include "game/core/app/manager.h"
#include "game/data/handle.h"
#include "game/data/play/link_pace.h"
#include "game/data/play/play_mode.h"

namespace game {

class SimDIYStage;
struct PlayerDataItem;
struct SceneDataItem;
struct StageDataItem;

// The state of the current play: the chosen stage, how the craft is driven and, under real control, what the
// drone last reported. Menus write the choice, the telemetry decoder pushes the drone's values, and flight,
// stage and HUD read both. Until the component has started, setters do nothing and queries give defaults.
class PlayerInfo : public Manager<PlayerInfo> {
public:
    // Without `sceneData` the stage is flown in the scene that its row names.
    static void SetFightData(const std::string& stageId, PlayMode fightType,
                             Row<SceneDataItem> sceneData = {});
    static void ClearFightData();
    static Row<StageDataItem> GetStageData();
    static Row<SceneDataItem> GetCurSceneData();
    static PlayMode GetCurPlayMode();
    static bool IsGroundCross();
    static bool IsSkyCross();

    // The stage's place in its list, counted from 1, and the family of that list: together, its save slot.
    static void SetStageCount(int value);
    static int GetStageCount();
    static void SetCurSaveType(SaveGameType sType);
    static SaveGameType GetCurSaveType();

    static void SetCtrlMode(CtrlMode mode);
    static bool IsRealCtrlMode();
    // The craft that goes with the control mode now in force.
    static Row<PlayerDataItem> GetPlayerData();

    // Telemetry. Angles are pitch, yaw and roll in degrees; lengths arrive in centimetres.
    static void UpdateAngle(engine::Vec3 angle);
    static void UpdateDeviceRealHeight(int altitude);
    static void UpdateDeviceRealPos(int xAxis, int yAxis);
    static void UpdateDeviceRealVelocity(int xSpeed, int zSpeed, int ySpeed);
    static void UpdateDeviceHeading(float degreeBtnNorth);
    // Metres from where the real flight began; zero outside one.
    static engine::Vec3 GetRealPosRelative();
    static engine::Vec3 GetCurRealSpeed();
    // No speed has come for a few of the link's usual gaps: the link is lost, or the drone has fallen
    // silent, and the last speed heard says nothing of where it is going now.
    static bool IsRealSpeedSilent();

    // From now on the drone's present yaw and roll stand for those of `deltaAngle`.
    static void FaceToCheckPoint(engine::Vec3 deltaAngle);

    // A real flight runs the video and counts its distance. It lasts through any number of stages, until
    // OnGameEnd adds the distance to the profile.
    static void OnRealFlyStart();
    static void OnGameEnd();

    static void SetEditStageInfo(Handle<SimDIYStage> sStage);
    static Handle<SimDIYStage> GetEditStageInfo();
    static void SetPlayerNickName(std::string name);
    static std::string GetPlayerNickName();

    void OnStart() override;

private:
    void StartCalculateDis();
    void StopCalculateDis();
    void CalculateDistance();

    PlayMode curPlayMode = PlayMode::None;
    CtrlMode curCtrlMode = CtrlMode::Real;
    Row<StageDataItem> stageData;
    Row<SceneDataItem> curSceneData;
    int stageCount = -1;
    SaveGameType saveGameType = SaveGameType::None;
    Handle<SimDIYStage> curEditStage;
    std::string playerNiceName;

    // Positions are in metres, with the height as y.
    engine::Vec3 lastPos{0};
    engine::Vec3 lastSpeed{0};
    LinkPace speedPace;  // in game time
    engine::Vec3 lastAngle{0};
    float lastHeadingDegree = 0;
    engine::Vec3 originPos{0};
    engine::Vec3 originAngle{0};
    engine::Vec3 posRelative{0};

    bool isRealFlying = false;
    engine::Vec3 sampledPos{0};
    float sampledTime = 0;
    float allDistance = 0;
};

}  // namespace game
