/*
 * Stick values become torque and thrust here. UpdateRemoteInput stores the throttle and the wanted
 * angles and rates, OnPhysicsStep measures the craft's own attitude and lets the attitude control
 * turn the difference into a torque, and OnFrame passes the outcome on to the display, the
 * propellers and the engine sound. The flags isLocked, isCrashed, isGameOver and isPause decide
 * how far each of these gets. Contacts set the landing and crash state, and a crash that is not
 * withdrawn ends in FightManager::PlayAgain. Init has to come first, because it fetches the role,
 * the body and the settings that the rest works with.
 */
#include "game/flight/sim/calculate_base_physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/core/app/audio_manager.h"
#include "game/core/app/time_manager.h"
#include "game/core/constants/layer_consts.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/numbers.h"
#include "game/core/helpers/string_helper.h"
#include "game/core/overlays/fade_screen.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/scene_data.h"
#include "game/data/stages/stage_data.h"
#include "game/flight/craft/main_role.h"
#include "game/flight/sim/airscrew.h"
#include "game/flight/view/camera_switch.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/fight_manager.h"

namespace game {

using engine::Bind;
using engine::Clock;
using engine::Node;
using engine::Vec3;

namespace {

constexpr float maxSpin = 100;  // radians a second: no limit in practice
constexpr float fadeInSeconds = 1;
constexpr float resetFadeSeconds = 2;
constexpr float firstArmingSeconds = 2;
constexpr float fightZoneFactor = 1.5f;  // a fight needs room to turn
constexpr float zoneWarningSeconds = 1.5f;

bool IsOnLayer(const Node& node, std::string_view layer) {
    return engine::Layers::Find(layer) == node.GetLayer();
}

bool IsGround(const Node& node) {
    return IsOnLayer(node, LayerConsts::landLayer) || IsOnLayer(node, LayerConsts::editFloorLayer);
}

}  // namespace

// --- Set-up and resets

void CalculateBasePhysics::Init(const engine::Ref<engine::Body>& rigidbody) {
    // The sign is turned so that a downward gravity gives a positive number, which GetForceByThro
    // multiplies into an upward thrust.
    Gravity = -engine::Physics::Gravity().y;
    FadeScreen::FadeSplash(fadeInSeconds);
    mainLogic = FightManager::GetMainRole();
    // Needs mainLogic, which it uses for the snow effect, so the role is fetched first.
    ResetSimParams();
    myRigidbody = rigidbody;
    myRigidbody->SetMaxSpin(maxSpin);
    firstCamTr = mainLogic->FirstCamera()->GetNode();
    InitZone();
    SetInitPos();
    // On a first Init, ResetSimParams ran before firstCamTr was set and skipped the camera, so its
    // tilt is applied here.
    OnUpdateCtrlSetting();

    curLockState = LockState::LOCKED_CANNOT_UNLOCK;
    TimeManager::RunAfterTime(firstArmingSeconds, Bind(this, &CalculateBasePhysics::DelaySetCanUnlock));
    InitAirscrews();
    instance = this;
    AudioManager::PlayEngineEffectAudio();
}

// The factor multiplies both ends of a range, so (-100, 100) becomes (-150, 150) in a fight. It
// stretches the zone about the scene's origin, not about the middle of the zone. The height range
// is left as it is.
void CalculateBasePhysics::InitZone() {
    const auto scene = PlayerInfo::GetCurSceneData();
    const float factor = FightConsts::IsFightMode(PlayerInfo::GetCurPlayMode()) ? fightZoneFactor : 1;
    xRange = StringHelper::GetVector2FromStr(scene->flyAxisXRange) * factor;
    zRange = StringHelper::GetVector2FromStr(scene->flyAxisZRange) * factor;
    yRange = StringHelper::GetVector2FromStr(scene->flyHeightRange);
}

// Does nothing until Init has set the instance; Init reads the settings itself.
void CalculateBasePhysics::UpdateSimCtrlArgs() {
    if (instance) instance->ResetSimParams();
}

void CalculateBasePhysics::ResetSimParams() {
    ctrlArgs = PlayerLocalDataMgr::GetSimParaInfo();
    attitude.UpdatePidArgs(ctrlArgs->ctrlparaminfo());
    FightUIMgr::UpdateOsdMark(ctrlArgs->osd(), GetNode().Position().y);
    mainLogic->ShowSnowScreen(ctrlArgs->snowflakes());
    OnUpdateCtrlSetting();
}

void CalculateBasePhysics::OnUpdateCtrlSetting() {
    if (firstCamTr) firstCamTr->SetLocalEuler({-ctrlArgs->camangle(), 0, 0});
}

void CalculateBasePhysics::SetResetPointIdx(int idx) {
    curReSetPointIdx = idx;
    SetInitPos();
}

// "x,y,z,yaw"; empty for a start point that does not exist.
std::string CalculateBasePhysics::StartPoseText() {
    const auto scene = PlayerInfo::GetCurSceneData();
    if (PlayerInfo::GetCurPlayMode() != PlayMode::FreeFlyMode) {
        const auto stage = PlayerInfo::GetStageData();
        return stage->isDiy ? scene->diyInitPos : stage->initPos;
    }
    // The list is split on first use and then kept, so later calls only pick an entry from it.
    if (resetPointPool.empty())
        resetPointPool = StringHelper::GetInfoListBySymbol(scene->resetPointPool, ';');
    const bool exists = curReSetPointIdx >= 0 && curReSetPointIdx < std::ssize(resetPointPool);
    return exists ? resetPointPool[curReSetPointIdx] : "";
}

// Without a start pose the craft stays where it is. The fourth field, the yaw, may be left out and
// then counts as 0. The angles go into attitude as well as the node, so that both agree before the
// next physics step measures them.
void CalculateBasePhysics::SetInitPos() {
    const std::vector<std::string> fields = StringHelper::GetInfoList(StartPoseText());
    if (fields.empty()) return;
    GetNode().SetLocalPosition(StringHelper::GetVector3FromStrArr(fields));
    attitude.curRot = {0, fields.size() > 3 ? ParseNumber(fields[3]) : 0, 0};
    GetNode().SetLocalEuler(attitude.curRot);
}

// The flag stops the stepping in OnPhysicsStep and OnFrame, while the kinematic body no longer
// answers to forces, so the craft hangs still in the air.
void CalculateBasePhysics::OnPause(bool pause) {
    isPause = pause;
    myRigidbody->SetKinematic(pause);
}

// Also undoes Stop by clearing isGameOver, but leaves isPause to OnPause. SetInitPos comes before
// ResetSimParams because the latter sends the craft's height to the display, which should be that
// of the start point.
void CalculateBasePhysics::Reset() {
    isLocked = true;
    isCrashed = isResetting = isGameOver = false;
    TimeManager::RunAfterTime(unlockDelay, Bind(this, &CalculateBasePhysics::DelaySetCanUnlock));
    SetInitPos();
    myRigidbody->SetVelocity({});
    FightUIMgr::HorizonCtrlUpdateData(0, 0);
    ResetSimParams();
    mainLogic->ResetThirdCam();
    collisionCount = 0;
    attitude.ResetAllPid();
    FightUIMgr::ShowUnlockOrResetMark(false, false);
}

void CalculateBasePhysics::ReInit() {
    Reset();
    FightUIMgr::HideSimMark();
}

void CalculateBasePhysics::ResetPlay() {
    FadeScreen::FadeBlackThenBack(resetFadeSeconds, Bind(this, &CalculateBasePhysics::OnFadeTo),
                                  Bind(this, &CalculateBasePhysics::OnFadeBack));
}

// --- Flying

void CalculateBasePhysics::UpdateRemoteInput(float thro, float yaw, float roll, float pitch) {
    // Stored before the early return, because OnPhysicsStep watches this value to arm a craft that
    // is still locked.
    iThro = thro;
    if (isLocked || isCrashed || isGameOver || isPause) return;
    const auto& params = ctrlArgs->ctrlparaminfo();
    const Vec3 sticks(pitch, yaw, roll);
    // In LEVEL mode pitch and roll ask for an angle: half a stick with a pitchangle of 30 asks for
    // 15. Yaw has no angle to hold, so its entry is a rate here too. The rates below are set in
    // both modes.
    if (curSimType == SimType::LEVEL) {
        attitude.desRot = sticks * Vec3(params.pitchangle(), params.yawsp(), params.rollangle());
    }
    attitude.desRotSp = sticks * Vec3(params.pitchsp(), params.yawsp(), params.rollsp());
}

// Values past the dead zone are not rescaled, so the output steps from 0 straight to the stick's
// value at its edge.
float CalculateBasePhysics::GetValidInputVal(float input) {
    constexpr float deadZone = 0.02f;
    const float value = GameHelper::FixedInTwo(input);
    return std::abs(value) <= deadZone ? 0 : value;
}

// Locking is refused only after a crash. Unlocking also needs the CAN_UNLOCK state and at least
// unlockDelay since the last accepted call, whichever way that call went. A refused call changes
// nothing, so the wait is not prolonged by asking again.
void CalculateBasePhysics::LockOrUnlockPid(bool locked) {
    const bool mayUnlock =
        curLockState == LockState::LOCKED_CAN_UNLOCK && Clock::RealTime() - lastLockedTime >= unlockDelay;
    if (isCrashed || (!locked && !mayUnlock)) return;
    isLocked = locked;
    curLockState = LockState::LOCKED_CAN_UNLOCK;
    lastLockedTime = Clock::RealTime();
}

void CalculateBasePhysics::OnPhysicsStep() {
    if (isGameOver || isPause || !myRigidbody) return;
    // Drag and angles are refreshed even when the craft is locked or crashed; only thrust and
    // torque depend on those flags.
    UpdateDragRateBySpeed();
    const Vec3 angles = GetNode().LocalEuler();
    for (int i = 0; i < 3; ++i) attitude.curRot[i] = engine::ShortestTurn(0, angles[i]);

    if (isCrashed) return;
    if (!isLocked) {
        Fly();
    } else if (iThro < throEffect) {
        LockOrUnlockPid(false);
    }
}

// The turn rate is measured first, because both the attitude control and the chase camera use it.
// curForce is kept for the propellers, which OnFrame drives from it.
void CalculateBasePhysics::Fly() {
    UpdateCurRotSp();
    myRigidbody->AddRelativeTorque(curSimType == SimType::LEVEL ? attitude.UpdateRotationStablize()
                                                                : attitude.UpdateRotationManual());
    mainLogic->UpdateThirdCamPos(myRigidbody->Velocity(), attitude.curRotSp);
    curForce = GetForceByThro(iThro);
    myRigidbody->AddForce(GetNode().Up() * curForce);
}

// The drag grows with speed: about 0.44 at a speed of 10 and 0.74 at 20. The parabola's lowest
// value is about 0.373, near a speed of 2.5, so the drag cannot reach zero or turn negative.
void CalculateBasePhysics::UpdateDragRateBySpeed() {
    const float speed = glm::length(myRigidbody->Velocity());
    myRigidbody->SetDrag(0.0012f * speed * speed - 0.0059f * speed + 0.38f);
}

// The body reports its spin about the world's axes. The conjugate of a unit rotation is its
// inverse, so this brings the spin into the craft's own axes, where the relative torque acts.
void CalculateBasePhysics::UpdateCurRotSp() {
    const Vec3 aboutWorldAxes = GameHelper::ConvertToDegree(myRigidbody->AngularVelocity());
    attitude.curRotSp = glm::conjugate(GetNode().Rotation()) * aboutWorldAxes;
}

// The curve is flat around the hover at 0.37, where a pilot needs the finest control.
float CalculateBasePhysics::GetForceByThro(float thro) const {
    if (thro < 0.1f) return 0;
    if (thro < 0.37f) return Gravity * (8.64f * thro - 10.49f * thro * thro - 0.76f);
    if (thro < 0.43f) return Gravity * (0.14f + 2.33f * thro);
    const float slope = (ctrlArgs->ctrlparaminfo().maxthro() - 1.18f) / 0.57f;
    return Gravity * (1.18f + slope * (thro - 0.43f));
}

// --- What the pilot sees and hears

void CalculateBasePhysics::OnFrame() {
    if (isPause) return;
    FightUIMgr::ShowUnlockOrResetMark(isCrashed || isLocked, !isCrashed && isLocked);
    // An unarmed craft gets no propeller update, no display update and no zone check.
    if (isLocked) return;
    UpdateAirscrewAction();
    FightUIMgr::HorizonCtrlUpdateData(attitude.curRot.x, attitude.curRot.z);
    FightUIMgr::UpdateOsdMark(ctrlArgs->osd(), GetNode().Position().y);
    ShowInValidArea(FixedInValidArea());
}

void CalculateBasePhysics::InitAirscrews() {
    airscrewList = Airscrew::AddToFour(*GetNode().At("Airplane"));
}

void CalculateBasePhysics::UpdateAirscrewAction() {
    constexpr float idleThro = 0.2f;
    constexpr float idleVolume = 0.4f;
    constexpr float demandShare = 0.2f;
    constexpr float volumePerSpeed = 0.02f;

    if (isGameOver) return AudioManager::UpdateEngineVolume(0);
    if (!mainLogic->UsesFirstView() && curSimType == SimType::LEVEL && iThro < idleThro && !isLanding) {
        UpdateAirscrewSp(leastScrewSp);
        return AudioManager::UpdateEngineVolume(idleVolume);
    }

    // How each propeller answers a demand for (pitch, yaw, roll).
    const Vec3 mix[] = {{-1, -1, 1}, {-1, 1, -1}, {1, -1, -1}, {1, 1, 1}};
    float total = 0;
    // With a curForce of 9.8 and a pitch demand of 10, the first two propellers get 7.8 and the
    // last two 11.8. Each column of the mix sums to zero, so over four propellers the demand
    // cancels out and the volume follows the thrust alone. The total is taken before the lower
    // limit, which keeps the propellers turning in the air without adding sound.
    for (std::size_t i = 0; i < airscrewList.size(); ++i) {
        const float speed = curForce + demandShare * glm::dot(mix[i], attitude.realDeltaSp);
        total += speed;
        airscrewList[i]->UpdateSpeed(std::max(speed, isLanding ? 0 : leastScrewSp));
    }
    AudioManager::UpdateEngineVolume(volumePerSpeed * total);
}

void CalculateBasePhysics::UpdateAirscrewSp(float speed) {
    for (const auto& airscrew : airscrewList) airscrew->UpdateSpeed(speed);
}

// The height is limited only from above. The test uses the position from before the move and
// counts the edge itself, so a craft held at the limit goes on reporting true until it flies
// inward.
bool CalculateBasePhysics::FixedInValidArea() {
    const Vec3 at = GetNode().Position();
    GetNode().SetPosition({glm::clamp(at.x, xRange.x, xRange.y), std::min(at.y, yRange.y),
                           glm::clamp(at.z, zRange.x, zRange.y)});
    return at.x <= xRange.x || at.x >= xRange.y || at.y >= yRange.y || at.z <= zRange.x || at.z >= zRange.y;
}

void CalculateBasePhysics::ShowInValidArea(bool isOutside) {
    if (isOutside) {
        FightUIMgr::ShowSimZoneMark();
    } else if (Clock::RealTime() - lastHideTipTime > zoneWarningSeconds) {
        FightUIMgr::HideSimMark();
        lastHideTipTime = Clock::RealTime();
    }
}

// --- Collisions and crashes

void CalculateBasePhysics::OnContactStart(const engine::Contact& contact) {
    const Node& other = contact.other.GetNode();
    if (IsGround(other)) isLanding = true;
    CountCollision(other);
    DoCheckCrash(other);
}

// The crash test is repeated during the contact, because a craft can touch down upright and tip
// over afterwards, or roll back upright.
void CalculateBasePhysics::OnContactStay(const engine::Contact& contact) {
    const Node& other = contact.other.GetNode();
    if (IsOnLayer(other, LayerConsts::landLayer)) isLanding = true;
    DoCheckCrash(other);
}

void CalculateBasePhysics::OnContactEnd(const engine::Contact& contact) {
    if (IsOnLayer(contact.other.GetNode(), LayerConsts::landLayer)) isLanding = false;
}

void CalculateBasePhysics::CountCollision(const Node& other) {
    if (IsGround(other) || IsOnLayer(other, LayerConsts::crossCrashLayer)) return;  // a ring counts its own
    if (FightConsts::IsDibaiStage(PlayerInfo::GetStageData()->stageId)) return;
    // Only a counted collision sets lastCollisionTime, so contacts dropped here do not extend the
    // interval.
    if (Clock::RealTime() - lastCollisionTime <= collisionDetectInterval) return;
    ++collisionCount;
    mainLogic->OnCollideWithProps(other);
    GameHelper::PlayColliderAudio();
    lastCollisionTime = Clock::RealTime();
}

void CalculateBasePhysics::DoCheckCrash(const Node& other) {
    if (!isGameOver && IsGround(other)) SetCrashed(PreCheckCrash());
}

// The horizontal part of the unit up vector is the sine of the lean. It shrinks again past 90
// degrees, to 0.5 at 150, so an overturned craft is caught by the sign of up.y instead.
bool CalculateBasePhysics::PreCheckCrash() const {
    constexpr float sineOfSteepestLean = 0.866f;  // 60 degrees
    const Vec3 up = GetNode().Up();
    return up.y < 0 || std::hypot(up.x, up.z) > sineOfSteepestLean;
}

// Every report starts the wait afresh, so the restart comes once the craft has stopped tumbling.
void CalculateBasePhysics::SetCrashed(bool crashed) {
    isCrashed = crashed;
    // Removed before the early return, so that a report of an upright craft also cancels the
    // pending restart.
    TimeManager::RemoveTimeTask(delayCheckId);
    if (!crashed) return;
    delayCheckId =
        TimeManager::RunAfterTime(delayCheckInterval, Bind(this, &CalculateBasePhysics::DelayCheckCrash));
}

void CalculateBasePhysics::DelayCheckCrash() {
    // isResetting stays set until Reset clears it, so one crash asks for one restart.
    if (isResetting || !isCrashed) return;
    FightManager::PlayAgain();
    isResetting = true;
    isCrashed = false;
}

}  // namespace game
