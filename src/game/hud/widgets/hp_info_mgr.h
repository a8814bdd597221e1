#pragma once

#include "game/hud/widgets/hud_widget.h"

namespace game {

// The hit points in races and collecting stages: a percentage and a bar of twenty segments, which turns red
// below half. The segments lie in a grid whose first row alone can be seen, so the number of its columns is
// the length of the bar.
class HpInfoMgr : public HudWidget<HpInfoMgr> {
public:
    void Init(bool isFightMode) { At("BG1")->SetActive(!isFightMode); }
    void UpdateHpValue(int curHp, int maxHp);

private:
    void Show(int curHp, int maxHp) const;
};

}  // namespace game
