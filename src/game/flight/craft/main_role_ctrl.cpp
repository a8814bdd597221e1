/*
 * Moves the craft in one of two ways, chosen in Init. In simulated control, stick input passes
 * through UpdateAction to pidController, which exists only there. In real control, UpdateAngles
 * stores the drone's attitude, and UpdateTrans turns the craft towards it and sets a velocity from
 * the reported speed, once StartRealFly has been called. Calls meant for the simulation have no
 * effect in real control.
 */
#include "game/flight/craft/main_role_ctrl.h"

#include "engine/physics/body.h"
#include "engine/scene/node.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "game/flight/craft/main_role.h"
#include "game/flight/input/remote_input.h"
#include "game/flight/sim/calculate_base_physics.h"
#include "game/flight/sim/player_shadow.h"
#include "game/flight/sim/shadow_fly.h"
#include "game/flight/sim/signal_lamp.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/hud/panels/ready_panel.h"
#include "game/stage/fight_manager.h"

namespace game {

using engine::Node;
using engine::Vec3;

namespace {

constexpr float centimetresPerUnit = 6.5f;  // in level flight, at fly height 1
constexpr float climbRate = 0.2f;           // world units for each centimetre climbed, at any fly height

}  // namespace

void MainRoleCtrl::Init(MainRole& mainRole) {
    const float flyHeight = PlayerInfoStore::FlyHeight();
    // A fly height of 2 gives 1 / 13, half the rate of height 1. Zero or a negative height counts
    // as 1, which avoids a division by zero.
    realSpRate = 1 / (centimetresPerUnit * (flyHeight > 0 ? flyHeight : 1));
    logicRoot = mainRole;
    myRigidbody = GetNode().At<engine::Body>("");
    if (PlayerInfo::IsRealCtrlMode()) {
        // The body must not be kinematic here, because real flight drives it by velocity.
        myRigidbody->SetKinematic(false);
    } else {
        AddSimulation();
    }
    // The hub calls back into this object, so OnDestroyed has to remove the handler.
    if (const auto hub = RemoteInput::GetInstance()) hub->onAxisInput.Add(this, &MainRoleCtrl::UpdateAction);
}

// Creates pidController and signalLamp together, which lets UpdateAction test only the first.
// shadowFly exists for ground races alone, so its users check it separately.
void MainRoleCtrl::AddSimulation() {
    pidController = GetNode().Add<CalculateBasePhysics>();
    pidController->Init(myRigidbody);
    signalLamp = GetNode().At("Lights")->Add<SignalLamp>();
    signalLamp->Init();
    if (PlayerInfo::IsGroundCross()) {
        shadowFly = GetNode().Add<ShadowFly>();
        shadowFly->Init();
    }
    GetNode().At("ShadowProjector")->Add<PlayerShadow>()->Init();
}

void MainRoleCtrl::OnDestroyed() {
    if (const auto hub = RemoteInput::GetInstance()) hub->onAxisInput.Remove(this);
}

void MainRoleCtrl::UpdateAction(float pitch, float roll, float thro, float yaw) {
    if (!FightManager::IsCanReceiveRemoteInput()) return;
    const auto trims = PlayerInfoStore::RemoteSettings();
    // The player's trim is added to each axis: a trim of 0.05 and a stick at 0.5 give 0.55.
    pitchVal = trims->pitchdelta() + pitch;
    rollVal = trims->rolldelta() + roll;
    throVal = trims->throdelta() + thro;
    yawVal = trims->yawdelta() + yaw;

    // Real control ends here; the trimmed values are stored but nothing is simulated.
    if (!pidController) return;
    pidController->UpdateRemoteInput(throVal, yawVal, rollVal, pitchVal);
    signalLamp->UpdateState(yawVal, pitchVal, rollVal, !logicRoot->UsesFirstView());
}

void MainRoleCtrl::UpdateAngles(float pitch, float yaw, float roll) {
    if (!PlayerInfo::IsRealCtrlMode()) return;
    // Pitch and roll change sign for the scene, yaw does not. The angles are only a goal, which
    // UpdateTrans approaches step by step.
    rotDesAngle = {-pitch, yaw, -roll};
    FightUIMgr::HorizonCtrlUpdateData(-pitch, -roll);
}

// Fixes the point from which real positions are measured and lets UpdateTrans begin.
void MainRoleCtrl::StartRealFly() {
    originPos = GetNode().Position();
    isRealFlying = true;
}

void MainRoleCtrl::UpdateTrans() {
    if (!isRealFlying || !PlayerInfo::IsRealCtrlMode()) return;
    // Each call turns part of the way. The rotation comes first because the velocity is then
    // computed along the craft's new axes.
    GetNode().SetRotation(engine::Nlerp(GetNode().Rotation(), engine::FromEuler(rotDesAngle), rotFollowSp));
    UpdateByRealPosInfoByVelocity();
}

// While the telemetry is silent the craft holds still where it is; when it speaks again the craft takes up
// the drone's speed from there, without a jump.
void MainRoleCtrl::UpdateByRealPosInfoByVelocity() {
    const Vec3 speed = PlayerInfo::IsRealSpeedSilent() ? Vec3(0) : PlayerInfo::GetCurRealSpeed();
    // At fly height 1, a speed of 65 becomes 10 sideways or forwards, but 13 upwards, as the climb
    // rate ignores the fly height.
    const Vec3 alongOwnAxes = speed * Vec3(realSpRate, climbRate, realSpRate);
    myRigidbody->SetVelocity(GetNode().Rotation() * alongOwnAxes);
}

void MainRoleCtrl::ResetPlayerPosFaceNextTarget(float distance) {
    const engine::Ref<Node> target = FightManager::GetNextTarget();
    if (!target) return;
    Node& craft = GetNode();

    // The craft is placed behind the target along its forward axis: for a target at z 100 facing
    // +z, a distance of 30 gives z 70.
    originPos = target->Position() - target->Forward() * distance;
    // Must run before the move, while the old height is still readable. Moving from y 2 to y 5
    // raises originHeight by 3.
    originHeight += originPos.y - craft.Position().y;
    craft.SetPosition(originPos);

    Vec3 angles = engine::ToEuler(engine::LookRotation(target->Forward()));
    // The craft keeps its own pitch; the other two angles come from the target's direction.
    angles.x = engine::ShortestTurn(0, craft.Euler().x);
    craft.SetEuler(angles);
    PlayerInfo::FaceToCheckPoint(angles);
}

// The height goes to the flight display once the fight has started, and before that to the ready
// panel if it is shown.
void MainRoleCtrl::OnFrame() {
    if (FightManager::GetCurState() == FightState::Started) {
        FightUIMgr::UpdateOsdMark(PlayerInfoStore::IsOsdOpen(), GetRealHeight());
    } else if (FightManager::IsFightInitedState() && FightManager::IsShowReadyPanel()) {
        ReadyPanel::UpdateHeightInfo(GetRealHeight());
    }
}

float MainRoleCtrl::GetRealHeight() const {
    return PlayerInfo::IsRealCtrlMode() ? realHeight : GetNode().LocalPosition().y;
}

bool MainRoleCtrl::IsCrash() const {
    // Tilt in any direction counts, while yaw does not: a lean of 20 degrees passes, 30 is a
    // crash.
    constexpr float steepestLean = 25;
    return engine::AngleBetween(GetNode().Up(), engine::axis::up) > steepestLean;
}

void MainRoleCtrl::OnPause(bool pause) {
    if (pidController) pidController->OnPause(pause);
    if (shadowFly) shadowFly->OnPause(pause);
}

// Real control has nothing to stop here, so the craft goes on following the drone.
void MainRoleCtrl::OnGameOver() {
    if (pidController) pidController->Stop();
}

// Differs from ResetNoFade only in the simulation's call, ResetPlay instead of ReInit.
void MainRoleCtrl::Reset() {
    if (pidController) pidController->ResetPlay();
    if (shadowFly) shadowFly->Reset();
}

void MainRoleCtrl::ResetNoFade() {
    if (pidController) pidController->ReInit();
    if (shadowFly) shadowFly->Reset();
}

void MainRoleCtrl::ChangeResetPoint(int idx) {
    if (pidController) pidController->SetResetPointIdx(idx);
}

void MainRoleCtrl::UpdateSimType(SimType simType) {
    if (pidController) pidController->UpdateSimType(simType);
}

void MainRoleCtrl::OnStartNewCircle() {
    if (!shadowFly) return;
    // The finished lap is closed before the next one opens.
    shadowFly->CircleEnd();
    shadowFly->CircleStart();
}

int MainRoleCtrl::GetColliderCount() const {
    return pidController ? pidController->CollisionCount() : 0;
}

Vec3 MainRoleCtrl::UpdateLeadingLine(float RUDD, float /*THRO*/, float AILE, float ELEV) {
    const engine::Vec2 stick(AILE, ELEV);
    // A centred stick has no direction to measure, so the result is all zero, RUDD included.
    if (glm::length(stick) == 0) return {};
    const float angle = engine::AngleBetween(stick, engine::Vec2(0, 1));
    // The measured angle has no sign, so AILE supplies it: full right gives 90, full left -90. The
    // stick's deflection and RUDD fill the other two places.
    return {AILE < 0 ? -angle : angle, glm::length(stick), RUDD};
}

void MainRoleCtrl::UpdateByRealPosInfoByPos() {
    constexpr float unitsPerMetre = 10;
    // Sets an absolute position, with x and z mirrored: a relative position of (1, 2, 3) lands at
    // (-10, 20, -30) from originPos.
    GetNode().SetPosition(originPos + PlayerInfo::GetRealPosRelative() * Vec3(-1, 1, -1) * unitsPerMetre);
}

void MainRoleCtrl::TranslateByMath() {
    constexpr float degreesPerStep = 5;
    // Throttle 0.5 holds the height and 0.7 climbs 0.2 per call. Steps are per call, not scaled by
    // elapsed time.
    GetNode().Translate({-rollVal, throVal - 0.5f, pitchVal});
    GetNode().Rotate({0, yawVal * degreesPerStep, 0});
}

}  // namespace game
