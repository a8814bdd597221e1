#include "game/hud/widgets/main_role_effect.h"

#include <fmt/format.h>

#include "engine/math/random.h"
#include "engine/ui/canvas/rect.h"
#include "game/hud/widgets/be_attack_effect_item.h"
#include "game/hud/widgets/hud_places.h"

namespace game {

namespace {

constexpr float crackMargin = 120;  // most hits land beside the lens, and their cracks must still be seen

}  // namespace

void MainRoleEffect::Init() {
    for (int i = 0; i < effectCount; ++i) {
        beAtkEffects[i] = At(fmt::format("play_Broken_screen_0{}", i + 1))->Add<BeAttackEffectItem>();
        beAtkEffects[i]->Init();
    }
}

void MainRoleEffect::PlayBeAttackEffect(const engine::Vec3& position) {
    const engine::Area picture = engine::Rect::AreaOf(&GetNode());
    const engine::Vec2 hit(GetNode().ToLocal(KeepInPicture(GetNode(), position, crackMargin)));
    ForAllCopies(&MainRoleEffect::Play, engine::Random::Integer(0, effectCount),
                 (hit - picture.min) / picture.Size());
}

// `spot` is in fractions of the picture.
void MainRoleEffect::Play(int index, engine::Vec2 spot) {
    if (selectedIdx != none) beAtkEffects[selectedIdx]->Stop();
    selectedIdx = index;
    beAtkEffects[index]->Play(GetNode().ToWorld({engine::Rect::AreaOf(&GetNode()).At(spot), 0}));
}

}  // namespace game
