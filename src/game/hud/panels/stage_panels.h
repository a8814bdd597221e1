#pragma once

#include "engine/tween/tween.h"
#include "game/core/ui/layouts.h"

namespace game {

// What the pause, lose and success panels do alike.
class StagePanels {
public:
    // The HUD's checkpoint marks, drone marks and pause button, which give way to a panel.
    static void ShowHudMarks(bool show);

    // Takes away the pause panel, the marks and the minimap.
    static void MakeRoomForResult();

    // Brings in the copies of the current layout. The tween ends when they are in place.
    static engine::Tween PlayOpenEffect(const Layouts& copies);

    // Moves a row of a result to its place from above in the goggles, and otherwise from the right. It is
    // unseen until then, so that it never waits on top of something else.
    struct RowPath {
        float fromX, toX;
        float goggleFromY, goggleToY;
    };
    static constexpr float rowSeconds = 0.3f;
    static engine::Tween BringInRow(engine::Node& row, const RowPath& path);
};

}  // namespace game
