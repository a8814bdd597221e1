/*
 * Connects the player's craft to its weapons, views, score display and flight controller. Init
 * must run first: it builds these parts, and many of the later calls simply pass on to them.
 * Damage runs through LoseHp to OnDie, which stops the weapons, informs FightManager and then
 * closes the craft to further damage and score. Resets are split: ResetScore restores points and
 * hit points, while ResetToOrigin and ResetNoFade reopen the game and reset the flight.
 */
#include "game/flight/craft/main_role.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/core/constants/tag_consts.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/actors/obstacle_data.h"
#include "game/data/actors/player_data.h"
#include "game/data/actors/weapon_data.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/flight/craft/main_role_ctrl.h"
#include "game/flight/view/camera_switch.h"
#include "game/flight/view/third_camera.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/combat/heavy_weapon.h"
#include "game/stage/combat/normal_weapon.h"
#include "game/stage/combat/weapon_mgr.h"
#include "game/stage/fight_manager.h"
#include "game/stage/props/ob_stacle.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Vec3;

// Needs a valid row, since its hit points are read at once. The controller comes last, when the
// weapons and views of the role it receives already exist.
void MainRole::Init(const Row<PlayerDataItem>& playerData, PlayMode fightType) {
    myPlayerData = playerData;
    hp = maxHp = playerData->hp;
    score = 0;
    InitWeapons(fightType);
    InitViews();
    aimedTr = GetNode().Find("AimedPos");
    ShowHp();
    FightUIMgr::UpdateScoreInfo(score);

    isGameOver = false;
    useFirstView = true;
    GetNode().SetTag(TagConsts::playerTag);
    myController = GetNode().Add<MainRoleCtrl>();
    myController->Init(*this);
}

// Only the fighting modes create weaponMgr, so everywhere else it stays empty and the weapon calls
// below do nothing. The other modes hide the Body node if the craft has one.
void MainRole::InitWeapons(PlayMode fightType) {
    if (FightConsts::IsFightMode(fightType)) {
        weaponMgr = SceneHelper::GetChildByName(GetNode(), "WeaponRoot")->Add<WeaponMgr>();
        weaponMgr->Init(*this, myPlayerData);
        FightUIMgr::HorizonCtrlShow(false);
    } else if (const Ref<Node> body = SceneHelper::GetChildByName(GetNode(), "Body")) {
        body->SetActive(false);
    }
}

void MainRole::InitViews() {
    firstCamera = GetNode().At("First")->Add<CameraSwitch>();
    firstCamera->Init();
    // The third-person rig is a sibling of the craft, not a child, which is why FollowLayout
    // searches from the parent to reach the cameras of both.
    thirdCamMgr = GetNode().At("../Third")->Add<ThirdCamera>();
    thirdCamMgr->Init(GetNode());
    refreshId = UIManager::PushUIRefreshAction(engine::Bind(this, &MainRole::FollowLayout));
}

void MainRole::OnDestroyed() {
    // The refresh action is bound to this object and must not outlive it.
    UIManager::RemoveUIRefreshAction(refreshId);
}

// A change of layout hides the flight's pictures and leaves the wrong cameras on; in mid-flight that would
// leave the pilot with nothing to see.
void MainRole::FollowLayout() {
    for (const auto& view : GetNode().Parent()->GetAllInChildren<CameraSwitch>()) view->RefreshLayout();
    UIManager::Update3DContent(true);
}

// Both views are switched through here or OnRecordOver; the flag has to change before
// UpdateCamState, which reads it.
void MainRole::ChangeView(bool showFirst) {
    useFirstView = showFirst;
    UpdateCamState();
}

void MainRole::UpdateCamState() {
    // The third camera is reset before its node is activated, so that its view does not begin from
    // an outdated pose.
    if (!useFirstView) thirdCamMgr->Reset();
    firstCamera->GetNode().SetActive(useFirstView);
    thirdCamMgr->GetNode().SetActive(!useFirstView);
}

Ref<engine::Camera> MainRole::GetCurCamera() const {
    return GetCurCameraSwitch()->relativeCamera;
}

Ref<CameraSwitch> MainRole::GetCurCameraSwitch() const {
    return useFirstView ? firstCamera : thirdCamMgr->GetCurCameraSwitch();
}

void MainRole::UpdateThirdCamPos(const Vec3& velocity, const Vec3& rotSp) {
    if (thirdCamMgr) thirdCamMgr->UpdateThirdCamTrans(velocity, rotSp);
}

void MainRole::ResetThirdCam() {
    if (thirdCamMgr) thirdCamMgr->Reset();
}

void MainRole::ShowSnowScreen(bool show) {
    // The distortion belongs to simulated control; in real control the call has no effect.
    if (!PlayerInfo::IsRealCtrlMode()) UIManager::ShowDistrotion(show);
}

void MainRole::StartPlayRecord() {
    if (myController) myController->StartPlayRecord();
    thirdCamMgr->StartSwitch();
    // The flag is set directly, without UpdateCamState, so this method does not itself switch the
    // camera nodes; StartSwitch has charge of the third-person show.
    useFirstView = false;
}

void MainRole::StopRecordPlay() {
    if (myController) myController->StopPlayRecord();
    OnRecordOver();
}

// Also serves as the second half of StopRecordPlay. The camera show ends before the first view
// returns.
void MainRole::OnRecordOver() {
    thirdCamMgr->StopSwitch();
    ChangeView(true);
}

float MainRole::GetScale() const {
    return PlayerInfo::IsRealCtrlMode() ? FightConsts::realModePlayerScale()
                                        : FightConsts::simuModePlayerScale();
}

void MainRole::OnBeAttack(int hurtPoint) {
    // OnDie sets isGameOver, so further hits cannot make the craft die twice.
    if (isGameOver || isPaused) return;
    // Free flight ignores this damage but still redraws the bar. OnCrashObstacle makes no such
    // exception.
    if (PlayerInfo::GetCurPlayMode() != PlayMode::FreeFlyMode) LoseHp(hurtPoint);
    ShowHp();
}

void MainRole::OnCrashObstacle(const Ref<ObStacle>& obstacle) {
    if (isGameOver || isPaused || !obstacle) return;
    LoseHp(obstacle->myObData->hurtPoint);
    ShowHp();
}

void MainRole::OnCollideWithProps(const Node& propTr) {
    // The hit is shown on screen even when OnBeAttack then ignores the damage because of a pause
    // or a finished game. The damage comes from the craft's own row, not from the prop.
    FightUIMgr::OnMainRoleBeAttack(FightManager::GetUIPosFromWorldPos(propTr.Position()));
    OnBeAttack(myPlayerData->hurtPoint);
}

void MainRole::LoseHp(int points) {
    // Hit points stop at zero: 10 points less 25 gives 0, not -15, and the exact comparison below
    // then detects the death.
    hp = std::max(hp - points, 0);
    if (hp == 0) OnDie();
}

void MainRole::ShowHp() const {
    FightUIMgr::UpdateHpInfo(hp, maxHp);
}

void MainRole::OnGetScore(int deltaScore, const Vec3& pos) {
    // Unlike damage, score is still accepted during a pause.
    if (isGameOver) return;
    score += deltaScore;
    FightUIMgr::UpdateScoreInfo(score);
    FightUIMgr::ShowScoreTip(deltaScore, pos);
}

// This is the one reset that refills hit points. It leaves isGameOver alone, which ResetToOrigin
// and ResetNoFade clear.
void MainRole::ResetScore() {
    score = 0;
    hp = maxHp;
    ShowHp();
    FightUIMgr::UpdateScoreInfo(score);
}

void MainRole::OnDie() {
    StopFire();
    // FightManager is told before isGameOver is set, so code reached by this call can still find
    // the game running.
    FightManager::OnMainRoleDie();
    OnGameOver();
}

void MainRole::OnGameOver() {
    isGameOver = true;
    if (myController) myController->OnGameOver();
}

void MainRole::StartFire() {
    if (weaponMgr) weaponMgr->StartFire();
}

void MainRole::StopFire() {
    if (weaponMgr) weaponMgr->StopFire();
}

void MainRole::DoFire() {
    if (weaponMgr) weaponMgr->FireChaseBullet();
}

bool MainRole::IsInNormalWeaponFireArea(const Vec3& pos) const {
    // HasWeapon must stay on the left: the weapon is dereferenced only after it has returned true.
    return HasWeapon(weaponMgr && weaponMgr->normalWeapon) &&
           IsInFireArea(pos, *weaponMgr->normalWeapon->weaponData);
}

bool MainRole::IsInHeavyWeaponFireArea(const Vec3& pos) const {
    return HasWeapon(weaponMgr && weaponMgr->heavyWeapon) &&
           IsInFireArea(pos, *weaponMgr->heavyWeapon->weaponData);
}

// A craft without weapons aims at nothing. One whose weapon could not be built says so once, and fights on
// with the other.
bool MainRole::HasWeapon(bool isBuilt) const {
    // The exchange returns the old flag and sets it, so only the first miss is logged. Both
    // weapons share the flag, and it is mutable because the aim checks are const.
    if (!isBuilt && weaponMgr && !std::exchange(reportedMissingWeapon, true))
        Logger::LogError("MainRole has no weapon for its aim and lock checks!");
    return isBuilt;
}

bool MainRole::IsInFireArea(const Vec3& pos, const WeaponDataItem& weaponData) const {
    // Distance is measured from the craft, but the angle from the forward direction of the camera
    // in use, so changing the view can change what counts as in the fire area. Both limits are
    // inclusive: with a distance of 100 and an angle of 30, a target 100 away and 30 degrees off
    // still counts.
    const Vec3 toTarget = pos - GetNode().Position();
    return weaponMgr && glm::length(toTarget) <= static_cast<float>(weaponData.atkDistance) &&
           engine::AngleBetween(GetCurCamera()->GetNode().Forward(), toTarget) <= weaponData.shootAngle;
}

void MainRole::OnLostAimedTarget() {
    FightUIMgr::OnLostAimedTarget();
    if (HasWeapon(weaponMgr && weaponMgr->normalWeapon)) weaponMgr->normalWeapon->OnLostTarget();
}

void MainRole::OnLostLockedTarget() {
    FightUIMgr::OnLostLockedTarget();
    if (HasWeapon(weaponMgr && weaponMgr->heavyWeapon)) weaponMgr->heavyWeapon->OnLostTarget();
}

Ref<Node> MainRole::GetAimedTr() {
    // The points Pos0 to Pos9 are looked up on first use and then kept. Missing numbers are
    // skipped, and if none is found the next call searches again.
    if (aimedPosList.empty()) {
        for (int i = 0; i < maxAimPosNum; ++i) {
            if (Ref<Node> point = aimedTr->Find(fmt::format("Pos{}", i))) aimedPosList.push_back(point);
        }
    }
    if (aimedPosList.empty()) return {};
    return aimedPosList[engine::Random::Integer(0, static_cast<int>(aimedPosList.size()))];
}

void MainRole::UpdateAngles(float pitchVal, float yawVal, float rollVal) {
    // The controller exists only after Init, so flight data that arrives earlier is dropped here
    // and in the calls below.
    if (myController) myController->UpdateAngles(pitchVal, yawVal, rollVal);
}

void MainRole::UpdateHeight(float height) {
    if (myController) myController->UpdateHeight(height);
}

void MainRole::UpdateAction(int ELEV, int RUDD, int THRO, int AILE) {
    const engine::Vec4 values(ELEV, RUDD, THRO, AILE);
    if (myController) myController->UpdateAction(values[0], values[1], values[2], values[3]);
}

void MainRole::UpdateDevicePos(const Vec3& pos) {
    if (myController) myController->UpdateDevicePos(pos);
}

float MainRole::GetRealHeight() const {
    // Reads zero until the controller exists.
    return myController ? myController->GetRealHeight() : 0;
}

float MainRole::GetOriginHeight() const {
    return myController ? myController->GetOriginHeight() : 0;
}

int MainRole::GetColliderCount() const {
    return myController ? myController->GetColliderCount() : 0;
}

void MainRole::OnRealFlyStart() {
    if (myController) myController->StartRealFly();
}

void MainRole::ResetPlayerPosFaceNextTarget(float distance) {
    if (myController) myController->ResetPlayerPosFaceNextTarget(distance);
}

void MainRole::SetSimulationMode(SimType simType) {
    if (myController) myController->UpdateSimType(simType);
}

void MainRole::ChangeResetPoint(int idx) {
    if (myController) myController->ChangeResetPoint(idx);
}

void MainRole::ResetToOrigin() {
    // Reopens damage and scoring, but leaves the weapons as they are; ResetNoFade also
    // reinitialises those.
    isGameOver = false;
    if (myController) myController->Reset();
}

void MainRole::ResetNoFade() {
    isGameOver = false;
    if (myController) myController->ResetNoFade();
    if (weaponMgr) weaponMgr->ReInit();
}

void MainRole::OnPause(bool pause) {
    // The flag blocks damage here, while the controller and the weapons are each told to pause for
    // themselves.
    isPaused = pause;
    if (myController) myController->OnPause(pause);
    if (weaponMgr) weaponMgr->OnPause(pause);
}

}  // namespace game
