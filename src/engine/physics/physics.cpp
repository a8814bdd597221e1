/*
 * Keeps gravity and the layer matrix as global state, which LayerRule fills from scene data.
 */
#include "engine/physics/physics.h"

#include <array>

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<LayerRule> layerRuleType("LayerRule");

Vec3 gravity{0, -9.81f, 0};
// Stored inverted, so that the initial zeros let every layer touch all others. A layer at or
// beyond the limit makes at() throw.
std::array<LayerMask, Layers::limit> untouchable{};

}  // namespace

Vec3 Physics::Gravity() {
    return gravity;
}
void Physics::SetGravity(const Vec3& unitsPerSecondSquared) {
    gravity = unitsPerSecondSquared;
}

LayerMask Physics::Touchable(Layer layer) {
    return ~untouchable.at(layer);
}
void Physics::SetTouchable(Layer layer, LayerMask others) {
    untouchable.at(layer) = ~others;
}

void LayerRule::Load(const Properties& properties) {
    // Defined before the mask is read, since `touches` may name this same layer.
    layer = Layers::Define(properties.Require<std::string>("layer"));
    touches = Layers::Mask(properties.Require<std::string>("touches"));
}

}  // namespace engine
