#include "game/core/decor/random_an_speed.h"

#include "engine/assets/properties.h"
#include "engine/math/random.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"

namespace game {

const engine::ComponentType<RandomAnSpeed> randomAnSpeedType("RandomAnSpeed");

void RandomAnSpeed::Load(const engine::Properties& properties) {
    properties.Read("MinSpeed", MinSpeed);
    properties.Read("MaxSpeed", MaxSpeed);
}

void RandomAnSpeed::OnStart() {
    anim = GetNode().At<engine::Animator>("");
    AnSpeed = engine::Random::Between(MinSpeed, MaxSpeed);
}

void RandomAnSpeed::OnFrame() {
    if (anim) anim->SetSpeed(AnSpeed);
}

}  // namespace game
