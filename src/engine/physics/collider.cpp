/*
 * Holds the settings of the basic colliders and turns them into Bullet shapes at the node's scale.
 * Setters only raise a revision, and a collider joins the simulation each time it is shown.
 */
#include "engine/physics/collider.h"

#include "engine/assets/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/simulation.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<BoxCollider> boxType("BoxCollider");
const ComponentType<SphereCollider> sphereType("SphereCollider");
const ComponentType<CapsuleCollider> capsuleType("CapsuleCollider");

}  // namespace

void Collider::SetTrigger(bool value) {
    trigger = value;
    MarkChanged();
}

void Collider::SetCenter(const Vec3& value) {
    center = value;
    MarkChanged();
}

Ref<Body> Collider::AttachedBody() const {
    const Ref<Body> body = GetNode().GetInParents<Body>();
    // A disabled body does not count and the search goes no further up, so its colliders become
    // scenery.
    return body && body->IsEnabled() ? body : nullptr;
}

void Collider::Load(const Properties& properties) {
    properties.Read("trigger", trigger);
    properties.Read("center", center);
}

void Collider::OnShown() {
    World::Get<Simulation>().Add(*this);
}

void BoxCollider::Load(const Properties& properties) {
    Collider::Load(properties);
    properties.Read("size", size);
}

// Solid in any case, so `mustBeSolid` makes no difference here or in the sphere and capsule.
ShapePtr BoxCollider::MakeShape(const Vec3& scale, bool) const {
    return MakeBoxShape(size * scale);
}

void SphereCollider::Load(const Properties& properties) {
    Collider::Load(properties);
    properties.Read("radius", radius);
}

ShapePtr SphereCollider::MakeShape(const Vec3& scale, bool) const {
    const Vec3 stretch = glm::abs(scale);
    // A sphere cannot be stretched unevenly, and a mirrored axis must not make the radius
    // negative: radius 0.5 at scale (1,-3,2) gives 1.5.
    return MakeSphereShape(radius * std::max({stretch.x, stretch.y, stretch.z}));
}

void CapsuleCollider::Load(const Properties& properties) {
    Collider::Load(properties);
    properties.Read("radius", radius);
    properties.Read("length", length);
    properties.ReadChoice("axis", lengthAxis, {{"x", 0}, {"y", 1}, {"z", 2}});
}

ShapePtr CapsuleCollider::MakeShape(const Vec3& scale, bool) const {
    const Vec3 stretch = glm::abs(scale);
    // The larger of the two scales across the axis widens the capsule. With axis y, radius 0.5,
    // length 2 and scale (2,3,1), the radius becomes 1 and the length 6.
    const float across = std::max(stretch[(lengthAxis + 1) % 3], stretch[(lengthAxis + 2) % 3]);
    return MakeCapsuleShape(radius * across, length * stretch[lengthAxis], lengthAxis);
}

}  // namespace engine
