/*
 * Each late frame casts a ray from the parent straight down over `reach` and fits the shadow to
 * the point and slope it hits, or hides the model when it hits nothing.
 */
#include "game/flight/sim/ground_shadow.h"

#include "engine/assets/properties.h"
#include "engine/physics/simulation.h"
#include "engine/render/models/mesh_renderer.h"
#include "engine/scene/component_types.h"

namespace game {
namespace {

const engine::ComponentType<GroundShadow> groundShadowType("GroundShadow");

constexpr float clearance = 0.03f;  // above the ground, or the two would flicker through each other
constexpr float widestSpread = 3;

}  // namespace

void GroundShadow::Load(const engine::Properties& properties) {
    properties.Read("reach", reach);
}

void GroundShadow::OnLateFrame() {
    engine::Node& node = GetNode();
    const engine::Vec3 caster = node.Parent()->Position();
    const auto ground =
        engine::World::Get<engine::Simulation>().FindScenery(caster, caster - engine::axis::up * reach);
    const auto model = node.Get<engine::MeshRenderer>();
    model->SetEnabled(ground.has_value());
    if (!ground) return;

    // The height is a share of reach, from 0 at the ground to 1 at the limit. With a reach of 10
    // and a caster 4 above the ground it is 0.4, which gives a scale of 1.8 and an alpha of 0.6.
    const float height = (caster.y - ground->point.y) / reach;
    node.SetPosition(ground->point + ground->normal * clearance);
    node.SetRotation(engine::LookRotation(-ground->normal));
    node.SetLocalScale(engine::Vec3(engine::Lerp(1.0f, widestSpread, height)));
    model->material.color.a = 1 - height;
}

}  // namespace game
