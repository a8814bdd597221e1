/*
 * Gives the stage's panels a shared way to clear the HUD, open their copies and slide in rows of a
 * result.
 */
#include "game/hud/panels/stage_panels.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/ui/panel_helper.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/hud/minimap/hud_mini_map_mgr.h"
#include "game/hud/panels/pause_panel.h"

namespace game {

namespace tween = engine::tween;

void StagePanels::ShowHudMarks(bool show) {
    FightUIMgr::ActiveAllCpMark(show);
    FightUIMgr::ActiveAllNpcMark(show);
    FightUIMgr::ActivePauseBtn(show);
}

// The pause panel goes first, because it brings the marks back and opens the fire gate as it does; behind
// a result the gate stays shut.
void StagePanels::MakeRoomForResult() {
    if (PausePanel::EnsureActive()) PausePanel::Clear();
    FightUIMgr::StopFire();
    ShowHudMarks(false);
    HudMiniMapMgr::Show(false);
}

engine::Tween StagePanels::PlayOpenEffect(const Layouts& copies) {
    copies.ShowCurrent();
    // The current copies start their effects together, so the last tween can stand for them all.
    // With no current copy the answer is an empty tween.
    engine::Tween last;
    for (const UILogicType type : allLogicTypes) {
        if (Layouts::IsCurrent(type)) last = PanelHelper::OtherPanelOpenEffect(copies.Root(type));
    }
    return last;
}

engine::Tween StagePanels::BringInRow(engine::Node& row, const RowPath& path) {
    const auto group = row.GetOrAdd<engine::CanvasGroup>();
    group->SetAlpha(0);

    // Just one axis moves and the other keeps its place from the template. With the path {500, 38,
    // 230, -19} a row goes from x 500 to 38 on the screen, or from y 230 to -19 in the goggles.
    engine::Vec3 from = row.LocalPosition();
    engine::Vec3 to = from;
    if (Layouts::IsGoggleMode()) {
        from.y = path.goggleFromY;
        to.y = path.goggleToY;
    } else {
        from.x = path.fromX;
        to.x = path.toX;
    }
    row.SetLocalPosition(from);
    return engine::Tween::Sequence(&row)
        .Append(tween::MoveLocal(row, to, rowSeconds))
        .Join(tween::Fade(*group, 1, rowSeconds));
}

}  // namespace game
