/*
 * Trails a target with a smoothed rig and decides which of the rig's view points is on. Init takes
 * the target and builds the view points, and each late frame then moves the rig. On the demo stage
 * a repeating timer calls DoChange, which cuts to another view point while isPlayAnim is set.
 * curCam is the view point in use, and is read by the getters.
 */
#include "game/flight/view/third_camera.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "game/core/app/time_manager.h"
#include "game/core/helpers/logger.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/stage_data.h"
#include "game/flight/view/camera_switch.h"

namespace game {

using engine::Camera;
using engine::Ref;
using engine::Vec3;

namespace {

// Replaces the z angle alone, so the camera keeps its own pitch and yaw.
void SetRoll(const Ref<Camera>& camera, float degrees) {
    if (!camera) return;
    const Vec3 angles = camera->GetNode().LocalEuler();
    camera->GetNode().SetLocalEuler({angles.x, angles.y, degrees});
}

}  // namespace

void ThirdCamera::Init(const Ref<engine::Node>& tr) {
    if (!tr) return Logger::LogError("ThirdCamera Init tr is null!");
    targetTr = tr;
    // Set before InitCameras, which branches on it. The demo stage thus starts out cutting.
    isDebaiScene = isPlayAnim = FightConsts::IsDibaiStage(PlayerInfo::GetStageData()->stageId);
    InitCameras();
}

void ThirdCamera::InitCameras() {
    flyCamera = AddViewPoint("Camera");
    if (!isDebaiScene) {
        curCam = flyCamera;
        return;
    }
    backCam = AddViewPoint("Back");
    leftCam = AddViewPoint("Left");
    rightCam = AddViewPoint("Right");
    allCams = {flyCamera, backCam, leftCam, rightCam};
    flyCamera->ActiveCam(false);  // the first cut never picks it, and would leave it drawing underneath
    ChangeCamera();
    schId = TimeManager::RunEveryTime(FightConsts::dibaiStageCameraInterval(),
                                      engine::Bind(this, &ThirdCamera::DoChange));
}

Ref<CameraSwitch> ThirdCamera::AddViewPoint(std::string_view childName) {
    Ref<CameraSwitch> viewPoint = GetNode().At(childName)->Add<CameraSwitch>();
    viewPoint->Init();
    return viewPoint;
}

Ref<Camera> ThirdCamera::GetCurCamera() const {
    return curCam->relativeCamera;
}

void ThirdCamera::ChangeCamera() {
    const int count = static_cast<int>(allCams.size());
    const int pick = engine::Random::Integer(0, count);
    // A repeated pick moves on by one, so a cut always changes the picture: with 4 view points, a
    // pick of 3 after 3 becomes (3 + 1) % 4 = 0.
    randIdx = pick == randIdx ? (pick + 1) % std::max(count, 1) : pick;

    if (curCam) curCam->ActiveCam(false);
    curCam = allCams.at(randIdx);
    curCam->ActiveCam(true);
    curCam->GetNode().SetActive(true);
}

void ThirdCamera::DoChange() {
    // The timer keeps running after StopSwitch, so the flag is what holds the cuts back.
    if (isPlayAnim) ChangeCamera();
}

void ThirdCamera::StartSwitch() {
    isPlayAnim = true;
    GetNode().SetActive(true);
}

void ThirdCamera::StopSwitch() {
    isPlayAnim = false;
    curCam->ActiveCam(false);
    curCam->SetEnabled(false);
    // If the rig was already on flyCamera, the lines above have just switched it off, so it is
    // switched on again in every case.
    curCam = flyCamera;
    curCam->SetEnabled(true);
    curCam->ActiveCam(true);
    curCam->GetNode().SetActive(true);
}

void ThirdCamera::Reset() {
    // Goes straight there, with no smoothing and with a fixed height weight in place of
    // heightFollow. Needs the target from Init.
    GetNode().SetPosition(PlaceBehindTarget(0.5f));
    GetNode().LookAt(targetTr->Position());
}

void ThirdCamera::UpdateAngleFollowSp(SimType simType) {
    heightFollow = simType == SimType::LEVEL ? 0.2f : 0.3f;
}

void ThirdCamera::FrozeRoll(const Ref<Camera>& cam, bool reverse) const {
    const float pitch = GetNode().LocalEuler().x;
    SetRoll(cam, reverse ? -pitch : pitch);
}

void ThirdCamera::FrozeYaw(const Ref<Camera>& cam, bool reverse) const {
    const float roll = GetNode().LocalEuler().z;
    SetRoll(cam, reverse ? -roll : roll);
}

void ThirdCamera::OnLateFrame() {
    if (!targetTr) return;
    // The rig moves first, because the roll below is taken from its new angles. The side cameras
    // exist on the demo stage alone, hence the test before they are used.
    Follow();
    if (!isPlayAnim || !isDebaiScene) return;
    FrozeRoll(leftCam->relativeCamera, false);
    FrozeRoll(rightCam->relativeCamera, true);
}

void ThirdCamera::OnDestroyed() {
    // The timed task is bound to this object, so it must not outlive it.
    TimeManager::RemoveTimeTask(schId);
}

Vec3 ThirdCamera::PlaceBehindTarget(float heightWeight) const {
    // The weight scales just the vertical part of the offset. With forward (0, 0.6, 0.8), weight
    // 0.5 and distance 0.2, the rig sits 0.06 below the craft and 0.16 behind it.
    return targetTr->Position() - targetTr->Forward() * Vec3(1, heightWeight, 1) * distance;
}

void ThirdCamera::Follow() {
    engine::Node& rig = GetNode();
    const float seconds = engine::Clock::DeltaTime();
    const Vec3 desired = PlaceBehindTarget(heightFollow);
    // Aims from the desired place, not from where the rig is now; the craft's own up vector makes
    // the rig bank with it.
    const engine::Quat facing = engine::LookRotation(targetTr->Position() - desired, targetTr->Up());
    rig.SetPosition(engine::Lerp(rig.Position(), desired, seconds * baseMvSp));
    // At 60 frames a second the weight is 200 * 0.1 / 60, so the rig turns about a third of the
    // way in a frame.
    rig.SetRotation(engine::Nlerp(rig.Rotation(), facing, seconds * baseRotSp * 0.1f));
}

}  // namespace game
