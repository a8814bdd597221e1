/*
 * Switches a drone's mark between its two child nodes and places the one that is active. In view,
 * each copy asks for the position that fits its own logicType; out of view, PointToward works out
 * one arrow and derives those of the other two copies from it.
 */
#include "game/hud/widgets/npc_mark_go.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/rect.h"
#include "game/core/helpers/game_helper.h"
#include "game/flight/craft/main_role.h"
#include "game/hud/widgets/hud_places.h"
#include "game/stage/fight_manager.h"

namespace game {

void NpcMarkGo::Init() {
    visibleGoTr = At("Visible");
    unVisibleGoTr = At("UnVisible");
    Active(true);
}

void NpcMarkGo::UpdateUI(bool isVisible, const NodeRef& npcTr) {
    ForAllCopies([&](NpcMarkGo& mark) {
        mark.visibleGoTr->SetActive(isVisible);
        mark.unVisibleGoTr->SetActive(!isVisible);
        if (isVisible)
            mark.visibleGoTr->SetPosition(FightManager::GetSplitUIPos(npcTr->Position(), mark.logicType));
    });
    // Runs once, on the copy that was called, whose relatives must be the left and right eyes in
    // that order.
    if (!isVisible) PointToward(npcTr);
}

void NpcMarkGo::PointToward(const NodeRef& npcTr) const {
    // Has to come first: it sets this copy's arrow, whose place and turn are then read back for
    // the eyes.
    GameHelper::UpdataUIMarkTr(FightManager::GetMainRole()->GetCurCamera(), unVisibleGoTr, npcTr, false);
    const engine::Vec2 place = unVisibleGoTr->Get<engine::Rect>()->AnchoredPosition();
    PlaceEyeArrows(*unVisibleGoTr, *relative0->unVisibleGoTr, *relative1->unVisibleGoTr,
                   GameHelper::GetSplitScreenUIPosInRoot(place, logicType));
}

void NpcMarkGo::Clear() {
    // This includes the copy it is called on, so the mark must not be updated afterwards.
    ForAllCopies([](NpcMarkGo& mark) { mark.GetNode().Destroy(); });
}

}  // namespace game
