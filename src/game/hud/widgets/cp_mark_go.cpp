#include "game/hud/widgets/cp_mark_go.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/rect.h"
#include "game/core/helpers/game_helper.h"
#include "game/hud/widgets/hud_places.h"

namespace game {

// The place comes out mirrored, and the template mirrors the marks' root to match.
void CpMarkGo::UpdatePos(const engine::Ref<engine::Camera>& camera, const NodeRef& cpTr) {
    GameHelper::UpdataUIMarkTr(camera, bgGo, cpTr, true);
    const engine::Vec2 place = bgGo->Get<engine::Rect>()->AnchoredPosition();
    // An eye's copy is at half scale, which halves the place for it.
    PlaceEyeArrows(*bgGo, *relative0->bgGo, *relative1->bgGo, {place, place});
}

}  // namespace game
