/*
 * Eases the node's rotation toward the target's in OnLateFrame, and does nothing until SetTarget
 * has been called. OnGGUI stands apart from this and builds its message anew at each call.
 */
#include "game/flight/movement/player_plane.h"

#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/text/text.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/ui/ui_manager.h"

namespace game {
namespace {

const engine::ComponentType<PlayerPlane> playerPlaneType("PlayerPlane");

constexpr engine::Vec2 topLeft{0, 1};
// Measured from the top left corner with y counting upward, so -200 lies below the edge.
constexpr engine::Vec2 messagePlace{200, -200};
constexpr engine::Vec2 messageSize{800, 400};
constexpr int styleFontSize = 25;
constexpr engine::Color styleColor{1, 0, 0, 1};  // red

}  // namespace

void PlayerPlane::SetTarget(engine::Ref<engine::Node> tr) {
    targetTr = std::move(tr);
    isInited = true;
    style = {styleFontSize, styleColor};
}

// A target that has gone leaves the node as it is.
void PlayerPlane::OnLateFrame() {
    if (!isInited || !targetTr) return;
    // A frame of 0.02 s makes 0.4 of the remaining turn. From 0.05 s on the fraction is held at 1,
    // which reaches the target without swinging past it.
    const float fraction = engine::Clamp01(engine::Clock::DeltaTime() * rotSpeed);
    GetNode().SetRotation(engine::Nlerp(GetNode().Rotation(), targetTr->Rotation(), fraction));
}

void PlayerPlane::OnGGUI() const {
    const auto area = SceneHelper::InstantiateEmptyToParent(UIManager::UITopRootTr(), "PlayerPlaneMessage");
    area->Add<engine::Rect>()->Pin(topLeft, messagePlace, messageSize);
    const auto text = area->Add<engine::Text>();
    text->SetAlignment(topLeft);
    text->SetText(msg);
    area->Destroy();
}

}  // namespace game
