#pragma once

#include <array>

#include "game/hud/widgets/hud_widget.h"

namespace game {

class BeAttackEffectItem;

// Shows that the craft was hit, with one of three broken-screen effects chosen by chance.
class MainRoleEffect : public HudWidget<MainRoleEffect> {
public:
    void Init();
    // `position` is where the hit appears in the normal layout; each eye sees it at that spot of its picture.
    void PlayBeAttackEffect(const engine::Vec3& position);

private:
    static constexpr int effectCount = 3;
    static constexpr int none = -1;

    void Play(int index, engine::Vec2 spot);

    std::array<engine::Ref<BeAttackEffectItem>, effectCount> beAtkEffects;
    int selectedIdx = none;
};

}  // namespace game
