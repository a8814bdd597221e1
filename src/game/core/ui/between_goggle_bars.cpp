#include "game/core/ui/between_goggle_bars.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"
#include "engine/ui/canvas/rect.h"
#include "game/core/ui/layouts.h"

namespace game {
namespace {

const engine::ComponentType<BetweenGoggleBars> betweenGoggleBarsType("BetweenGoggleBars");

}  // namespace

void BetweenGoggleBars::Load(const engine::Properties& properties) {
    properties.Read("opening", opening);
}

void BetweenGoggleBars::OnLateFrame() {
    if (isShrunk == Layouts::IsGoggleMode()) return;
    isShrunk = !isShrunk;

    // It is widened by as much as it shrinks, so that it still reaches both sides.
    const float scale = isShrunk ? opening : 1;
    const float halfWidth = 0.5f / scale;
    const auto rect = GetNode().Get<engine::Rect>();
    rect->SetAnchors({0.5f - halfWidth, 0}, {0.5f + halfWidth, 1});
    GetNode().SetLocalScale(engine::Vec3(scale));
}

}  // namespace game
