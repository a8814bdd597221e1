#pragma once

#include "game/hud/widgets/hud_widget.h"

namespace game {

// The score of a fight or a collecting stage.
class ScoreInfoMgr : public HudWidget<ScoreInfoMgr> {
public:
    void Init(int num);
    void UpdateScoreNum(int num) { ForAllCopies(&ScoreInfoMgr::Show, num); }

private:
    void Show(int num) const;
};

}  // namespace game
