#include "game/core/decor/glow_rotation.h"

#include "engine/assets/properties.h"
#include "engine/math/random.h"
#include "engine/scene/component_types.h"
#include "engine/tween/node_tweens.h"

namespace game {
namespace {

const engine::ComponentType<GlowRotation> glowRotationType("GlowRotation");

constexpr float swingDegrees = 80;
constexpr int headingDegrees = 45;

}  // namespace

void GlowRotation::Load(const engine::Properties& properties) {
    properties.Read("time", time);
}

void GlowRotation::OnStart() {
    const float roll = engine::Random::Integer(0, 2) == 1 ? swingDegrees : -swingDegrees;
    rot = static_cast<float>(engine::Random::Integer(-headingDegrees, headingDegrees));
    GetNode().SetEuler({0, rot, roll});

    const auto swingTo = [this](float z) {
        return engine::tween::Rotate(GetNode(), {0, rot, z}, time).SetEase(engine::Ease::Linear);
    };
    engine::Tween::Sequence(this)
        .Append(swingTo(-roll))
        .Append(swingTo(roll))
        .SetLoops(engine::Tween::forever);
}

}  // namespace game
