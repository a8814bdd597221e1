#pragma once

#include "game/hud/widgets/hud_widget.h"

namespace game {

// The arrow on the edge of the screen toward a checkpoint that is the next one but out of view. It starts
// hidden; the checkpoint keeps the normal layout's mark, and drives it.
class CpMarkGo : public HudWidget<CpMarkGo> {
public:
    void Init() { bgGo = At("Bg"); }
    void Show(bool show) { ShowInAllCopies("", show); }
    void UpdatePos(const engine::Ref<engine::Camera>& camera, const NodeRef& cpTr);

private:
    NodeRef bgGo;
};

}  // namespace game
