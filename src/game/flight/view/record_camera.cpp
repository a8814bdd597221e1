/*
 * Hands the view to a trackside camera while the player is inside its trigger. The trigger events
 * meet in Watch, which changes the target, the view point and the manager's flag together; the
 * late frame then turns the camera to that target.
 */
#include "game/flight/view/record_camera.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/core/constants/tag_consts.h"
#include "game/flight/view/camera_switch.h"

namespace game {

void RecordCamera::Init(RecordCameraMgr& mgr) {
    rootMgr = mgr;
    myCamera = GetNode().Add<CameraSwitch>();
    myCamera->Init();
    GetNode().SetActive(false);
}

void RecordCamera::Clear() {
    myCamera->leftCam->targetTexture = nullptr;
    myCamera->rightCam->targetTexture = nullptr;
}

void RecordCamera::OnTriggerStart(engine::Collider& other) {
    Watch(other.GetNode(), true);
}

void RecordCamera::OnTriggerEnd(engine::Collider& other) {
    Watch(other.GetNode(), false);
}

void RecordCamera::OnLateFrame() {
    if (targetTr) GetNode().LookAt(targetTr->Position());
}

void RecordCamera::Watch(engine::Node& visitor, bool isInside) {
    if (visitor.Tag() != TagConsts::playerTag) return;
    targetTr = isInside ? &visitor : nullptr;
    myCamera->ActiveCam(isInside);
    rootMgr->SetIsActive(isInside);
}

void RecordCameraMgr::Init() {
    allCamLogices.clear();
    // Counts from 1 because the names do: i = 4 gives "Camera004". The fixed "00" suits one digit.
    for (int i = 1; i <= CamCount; ++i) {
        allCamLogices.push_back(GetNode().At(fmt::format("Camera00{}", i))->Add<RecordCamera>());
        allCamLogices.back()->Init(*this);
    }
    GetNode().SetActive(true);
}

void RecordCameraMgr::Clear() {
    // The eye textures are let go while the cameras still exist, before the object is destroyed.
    std::for_each(allCamLogices.rbegin(), allCamLogices.rend(), [](const auto& camera) { camera->Clear(); });
    GetNode().Destroy();
}

}  // namespace game
