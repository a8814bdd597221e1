/*
 * Holds the current play in one instance behind static calls, which check IsInited before touching
 * it. Telemetry is stored as it arrives; attitude and height go straight on to FightManager, while
 * horizontal positions also feed the distance count. That count runs from OnRealFlyStart, through
 * samples taken as positions come in, to OnGameEnd, which hands the total to PlayerInfoStore.
 */
#include "game/data/play/player_info.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/clock.h"
#include "game/core/helpers/logger.h"
#include "game/core/overlays/ui_loading.h"
#include "game/data/actors/player_data.h"
#include "game/data/config/fight_consts.h"
#include "game/data/diy/sim_diy_stage.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/stages/scene_data.h"
#include "game/data/stages/stage_data.h"
#include "game/flight/link/video_stream.h"
#include "game/stage/fight_manager.h"

namespace game {

namespace {

constexpr float progressWhenStarted = 0.4f;
constexpr float metresPerCentimetre = 0.01f;

// Sampling more often would count the jitter of the position fix as flight.
constexpr float distanceSampleSeconds = 1;

// Keeps the distance within an int whatever the telemetry claims.
constexpr float longestFlightMetres = 1e9f;

// 250 centimetres give 2.5 metres.
float Metres(int centimetres) {
    return static_cast<float>(centimetres) * metresPerCentimetre;
}

bool IsRace(StageGroundSky kind) {
    const auto stage = PlayerInfo::GetStageData();
    // The stage is tested first, since reading RaceKind through an empty handle would throw.
    return stage && PlayerInfo::GetCurPlayMode() == PlayMode::CrossingMode && stage->RaceKind() == kind;
}

}  // namespace

void PlayerInfo::OnStart() {
    UILoading::UpdateUI(progressWhenStarted, "");
    BecomeReady();
}

void PlayerInfo::SetFightData(const std::string& stageId, PlayMode fightType, Row<SceneDataItem> sceneData) {
    if (!IsInited()) return;
    const auto stage = StageDataMgr::GetDataItemById(stageId);
    // A scene passed in wins over the one in the stage's row. If the stage is unknown and no scene
    // is given, both end up empty.
    if (!sceneData && stage) sceneData = SceneDataMgr::GetDataItemById(stage->sceneId);
    instance->curPlayMode = fightType;
    instance->stageData = stage;
    instance->curSceneData = std::move(sceneData);
}

// Only mode and stage are cleared; the scene, save slot and control mode stay.
void PlayerInfo::ClearFightData() {
    if (!IsInited()) return;
    instance->curPlayMode = PlayMode::None;
    instance->stageData = nullptr;
}

Row<StageDataItem> PlayerInfo::GetStageData() {
    return IsInited() ? instance->stageData : nullptr;
}

Row<SceneDataItem> PlayerInfo::GetCurSceneData() {
    return IsInited() ? instance->curSceneData : nullptr;
}

PlayMode PlayerInfo::GetCurPlayMode() {
    // Before the start the answer is FightNormal, whereas a started instance with nothing chosen
    // answers None.
    return IsInited() ? instance->curPlayMode : PlayMode::FightNormal;
}

bool PlayerInfo::IsGroundCross() {
    return IsRace(StageGroundSky::Ground);
}

bool PlayerInfo::IsSkyCross() {
    return IsRace(StageGroundSky::Sky);
}

void PlayerInfo::SetStageCount(int value) {
    if (IsInited()) instance->stageCount = value;
}

int PlayerInfo::GetStageCount() {
    return IsInited() ? instance->stageCount : -1;
}

void PlayerInfo::SetCurSaveType(SaveGameType sType) {
    if (IsInited()) instance->saveGameType = sType;
}

SaveGameType PlayerInfo::GetCurSaveType() {
    return IsInited() ? instance->saveGameType : SaveGameType::None;
}

void PlayerInfo::SetCtrlMode(CtrlMode mode) {
    if (IsInited()) instance->curCtrlMode = mode;
}

bool PlayerInfo::IsRealCtrlMode() {
    return IsInited() && instance->curCtrlMode == CtrlMode::Real;
}

Row<PlayerDataItem> PlayerInfo::GetPlayerData() {
    if (!IsInited()) return nullptr;
    // Looked up at each call, so a change of control mode takes effect at once.
    return PlayerDataMgr::GetDataItemById(IsRealCtrlMode() ? FightConsts::defaultRealPlayerId()
                                                           : FightConsts::defaultSimuPlayerId());
}

void PlayerInfo::UpdateAngle(engine::Vec3 angle) {
    if (!IsInited()) return;
    // The raw angle is kept, because FaceToCheckPoint works out the new origin from it.
    instance->lastAngle = angle;
    const engine::Vec3 attitude = angle - instance->originAngle;
    FightManager::UpdatePlayerAngle(attitude.x, attitude.y, attitude.z);
}

void PlayerInfo::UpdateDeviceRealHeight(int altitude) {
    if (!IsInited()) return;
    // The new height enters the relative position only with the next horizontal report.
    instance->lastPos.y = Metres(altitude);
    FightManager::UpdatePlayerHeight(instance->lastPos.y);
}

void PlayerInfo::UpdateDeviceRealPos(int xAxis, int yAxis) {
    if (!IsInited()) return;
    PlayerInfo& play = *instance;
    play.lastPos.x = Metres(xAxis);
    // The device's y axis is horizontal and becomes z here, as y is the height.
    play.lastPos.z = Metres(yAxis);
    // Outside a flight the position is still kept, so that the next flight starts from the latest
    // one.
    if (!play.isRealFlying) return;
    play.posRelative = play.lastPos - play.originPos;
    if (engine::Clock::RealTime() - play.sampledTime > distanceSampleSeconds) play.CalculateDistance();
}

void PlayerInfo::UpdateDeviceRealVelocity(int xSpeed, int zSpeed, int ySpeed) {
    if (!IsInited()) return;
    // The speeds arrive as x, z, y and are put in x, y, z order. They keep the device's unit,
    // unlike positions.
    instance->lastSpeed = engine::Vec3(xSpeed, ySpeed, zSpeed);
    // IsRealSpeedSilent must compare against this same clock.
    instance->speedPace.Heard(engine::Clock::GameTime());
}

void PlayerInfo::UpdateDeviceHeading(float degreeBtnNorth) {
    if (IsInited()) instance->lastHeadingDegree = degreeBtnNorth;
}

engine::Vec3 PlayerInfo::GetRealPosRelative() {
    return IsInited() && instance->isRealFlying ? instance->posRelative : engine::Vec3(0);
}

engine::Vec3 PlayerInfo::GetCurRealSpeed() {
    return IsInited() ? instance->lastSpeed : engine::Vec3(0);
}

bool PlayerInfo::IsRealSpeedSilent() {
    // Before the first report the last time heard is minus infinity, so the speed counts as
    // silent.
    return !IsInited() || instance->speedPace.IsSilent(engine::Clock::GameTime());
}

void PlayerInfo::FaceToCheckPoint(engine::Vec3 deltaAngle) {
    if (!IsInited()) return;
    // With a last yaw of 100 and a wanted yaw of 30 the origin is 70, so a reported 100 then reads
    // as 30.
    instance->originAngle = instance->lastAngle - deltaAngle;
    // Pitch keeps no offset, so it stays as the drone reports it.
    instance->originAngle.x = 0;
}

void PlayerInfo::OnRealFlyStart() {
    if (!IsInited()) return;
    instance->StartCalculateDis();
    if (const auto video = VideoStream::GetInstance()) video->StartVideoRender();
}

void PlayerInfo::OnGameEnd() {
    if (!IsInited()) return;
    // A second call adds no distance, since the first ended the flight.
    instance->StopCalculateDis();
    if (const auto video = VideoStream::GetInstance()) video->StopVideoRender();
}

void PlayerInfo::SetEditStageInfo(Handle<SimDIYStage> sStage) {
    if (!IsInited()) return;
    if (!sStage) return Logger::LogError("UpdateEditSceneData  simStage is null!");
    // The scene is looked up before the move, which leaves sStage empty. An empty handle has
    // already returned, with the old scene and stage kept.
    instance->curSceneData = SceneDataMgr::GetDataItemById(sStage->SceneId);
    instance->curEditStage = std::move(sStage);
}

Handle<SimDIYStage> PlayerInfo::GetEditStageInfo() {
    return IsInited() ? instance->curEditStage : nullptr;
}

void PlayerInfo::SetPlayerNickName(std::string name) {
    if (IsInited()) instance->playerNiceName = std::move(name);
}

std::string PlayerInfo::GetPlayerNickName() {
    return IsInited() ? instance->playerNiceName : "";
}

void PlayerInfo::StartCalculateDis() {
    // The origin moves at every start, even in mid-flight, while the sample point stays so that no
    // distance is lost between stages.
    originPos = lastPos;
    if (isRealFlying) return;  // the next stage of the same flight: the count goes on
    isRealFlying = true;
    sampledPos = lastPos;
    sampledTime = engine::Clock::RealTime();
}

void PlayerInfo::StopCalculateDis() {
    if (!isRealFlying) return;
    // Adds the stretch flown since the last sample, which would otherwise be missing from the
    // total.
    CalculateDistance();
    isRealFlying = false;
    // The exchange zeroes the count for the next flight. The limit applies before the cast, as a
    // float too large for an int has no defined result; fractions are dropped, so 12.7 metres add
    // 12.
    PlayerInfoStore::AddTotalDis(
        static_cast<int>(std::min(std::exchange(allDistance, 0), longestFlightMetres)));
}

void PlayerInfo::CalculateDistance() {
    // A straight line over the ground: 3 metres along x and 4 along z add 5. Climbing adds
    // nothing, and a curve between two samples is cut short.
    allDistance += std::hypot(lastPos.x - sampledPos.x, lastPos.z - sampledPos.z);
    sampledPos = lastPos;
    sampledTime = engine::Clock::RealTime();
}

}  // namespace game
