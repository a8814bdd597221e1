/*
 * Turns two nodes a little on each frame while isStart is set.
 */
#include "game/menus/info/cup_rotation.h"

#include "engine/assets/properties.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"

namespace game {
namespace {

const engine::ComponentType<CupRotation> cupRotationType("CupRotation");

}  // namespace

// The paths have to be read before OnAttached looks up the nodes by them.
void CupRotation::Load(const engine::Properties& properties) {
    properties.Read("cup", cupPath);
    properties.Read("image", imagePath);
    properties.Read("cupSpeed", cupSpeed);
    properties.Read("bgSpeed", bgSpeed);
}

void CupRotation::OnAttached() {
    cupTrans = GetNode().At(cupPath);
    imageTrans = GetNode().At(imagePath);
}

void CupRotation::OnFrame() {
    if (!isStart) return;
    // Scaled by frame time to keep the speed independent of the frame rate: 105 degrees a second
    // over 0.02 seconds is 2.1 degrees.
    cupTrans->Rotate({0, cupSpeed * engine::Clock::DeltaTime(), 0});
    imageTrans->Rotate({0, 0, bgSpeed * engine::Clock::DeltaTime()});
}

}  // namespace game
