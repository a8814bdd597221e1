#pragma once

#include "game/core/ui/ui_component.h"

namespace game {

// A number that pops up where points were won, fades and destroys itself, all on real time.
class ScoreTip : public UIComponent {
public:
    // Starts the tip on `mould`, a fresh copy of its template, at that anchored position.
    static engine::Ref<ScoreTip> CreateNew(const engine::Ref<engine::Node>& mould, int num,
                                           const engine::Vec3& position);

private:
    void PopUp(int num);
    void FadeAway();
};

}  // namespace game
