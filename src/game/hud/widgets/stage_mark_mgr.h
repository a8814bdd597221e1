#pragma once

#include "game/hud/widgets/hud_widget.h"

namespace game {

// The stage's goal. It is shown for a moment after the HUD is built, and from then on its button shows and
// hides it.
class StageMarkMgr : public HudWidget<StageMarkMgr> {
public:
    void Init(const std::string& mark);
    void Show(bool active) { ShowInAllCopies("Msg", active); }

private:
    void EndIntroduction();
    void Toggle() { Show(!At("Msg")->IsActive()); }
};

}  // namespace game
