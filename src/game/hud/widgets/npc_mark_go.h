#pragma once

#include "game/hud/widgets/hud_widget.h"

namespace game {

// The mark of one enemy drone: brackets around it while it is in view, and an arrow toward it while it is
// not. The drone keeps the normal layout's mark, and drives it each frame.
class NpcMarkGo : public HudWidget<NpcMarkGo> {
public:
    void Init();
    void UpdateUI(bool isVisible, const NodeRef& npcTr);
    // Destroys the mark in all three copies.
    void Clear();

private:
    void PointToward(const NodeRef& npcTr) const;

    NodeRef visibleGoTr;
    NodeRef unVisibleGoTr;
};

}  // namespace game
