/*
 * Records whether one named camera has drawn this node. Draw calls raise a flag, and the next
 * frame update publishes it and clears it, so the public result describes the draws since the
 * previous update. Cameras are matched by name alone.
 */
#include "game/stage/course/test_visible.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/data/profile/player_info_store.h"
#include "game/flight/craft/main_role.h"
#include "game/flight/view/camera_switch.h"
#include "game/stage/fight_manager.h"

namespace game {

void TestVisible::Init() {
    isPlaying = true;
}

void TestVisible::Init(std::string camName) {
    curCamName = std::move(camName);
    isPlaying = false;
}

std::string TestVisible::GetCurCamName() {
    const engine::Ref<MainRole> craft = FightManager::GetMainRole();
    if (!craft) return {};
    const CameraSwitch& view = *craft->GetCurCameraSwitch();
    const bool inGoggles = PlayerInfoStore::displayMode() == DisplayMode::Lumen5;
    return (inGoggles ? view.leftCam : view.relativeCamera)->GetNode().Name();
}

void TestVisible::OnWillDraw(engine::Camera& camera) {
    if (camera.GetNode().Name() == curCamName) wasDrawn = true;
}

void TestVisible::OnFrame() {
    // Looked up anew in each frame, since the pilot's view may change to another camera.
    if (isPlaying) curCamName = GetCurCamName();
    isVisibale = std::exchange(wasDrawn, false);
}

}  // namespace game
