/*
 * Provides a single camera for an ordinary screen and a pair of eye cameras, set apart by halfDis
 * to either side, that draw into the UI's left and right textures. The display mode decides which
 * of the two is enabled.
 */
#include "game/flight/view/camera_switch.h"

#include "engine/render/camera.h"
#include "engine/render/models/sky.h"
#include "engine/scene/node.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/profile/player_info_store.h"

namespace game {

using engine::Camera;
using engine::Ref;

namespace {

// Transparent, so that the video shows through wherever an eye sees nothing.
constexpr engine::Color eyeBackground{0.647f, 0.647f, 0.647f, 0};

}  // namespace

void CameraSwitch::Init() {
    relativeCamera = GetNode().At<Camera>("");
    leftCam = CreateNewCam(GetNode(), leftCamName, {-halfDis, 0, 0});
    leftCam->targetTexture = UIManager::LeftRenderTex();
    rightCam = CreateNewCam(GetNode(), rightCamName, {halfDis, 0, 0});
    rightCam->targetTexture = UIManager::RightRenderTex();
    // Comes last, since it touches all three cameras.
    ActiveCam(true);
}

// The mode is read only here, so a change of display mode shows after the next call.
void CameraSwitch::ActiveCam(bool active) {
    isActive = active;
    const bool isGoggle = PlayerInfoStore::displayMode() == DisplayMode::Lumen5;
    relativeCamera->SetEnabled(active && !isGoggle);
    leftCam->SetEnabled(active && isGoggle);
    rightCam->SetEnabled(active && isGoggle);
}

Ref<Camera> CameraSwitch::CreateNewCam(engine::Node& parentTr, const std::string& name,
                                       const engine::Vec3& pos) {
    const Ref<engine::Node> eye = SceneHelper::InstantiateEmptyToParent(parentTr, name);
    eye->SetLocalPosition(pos);
    if (const auto skybox = parentTr.Get<engine::Skybox>()) eye->Add<engine::Skybox>(*skybox);

    const Ref<Camera> mono = parentTr.At<Camera>("");
    Ref<Camera> camera = GameHelper::CopyCameraTo(eye, mono);
    // These follow the copy so that they override whatever it brought along. The eyes need their
    // own clear mode and background, while aspect and field of view match the single camera.
    camera->clear = Camera::Clear::Color;
    camera->background = eyeBackground;
    camera->SetAspect(mono->Aspect());
    camera->fieldOfView = mono->fieldOfView;
    return camera;
}

}  // namespace game
