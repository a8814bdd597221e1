#pragma once

#include "game/data/play/play_mode.h"
#include "game/hud/widgets/hud_widget.h"

namespace game {

// The artificial horizon: a bar that rises and sinks with the craft's pitch and turns with its roll.
class HorizonCtrl : public HudWidget<HorizonCtrl> {
public:
    void Init(PlayMode playMode);
    void Show(bool show) { ShowInAllCopies("", show); }
    // Pitch and roll, in degrees.
    void UpdateData(float fMove, float fRot) { ForAllCopies(&HorizonCtrl::Follow, fMove, fRot); }

private:
    void Follow(float fMove, float fRot) const;

    NodeRef moveTr;
    NodeRef rotationTr;
    float pitchLimit = 0;  // degrees
};

}  // namespace game
