/*
 * Holds what game code asks of a physical object until the simulation takes it up in a step. The
 * setters and force methods drop vectors that are not finite, and changes that may set a resting
 * body moving go through Wake, which clears the sleep flag and leaves a mark for the next step.
 * Being shown, hidden or switched between kinematic and free goes through Rejoin, which raises the
 * membership count, so that whatever was built under the old count no longer passes as current.
 */
#include "engine/physics/body.h"

#include "engine/assets/properties.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<Body> bodyType("Body");

constexpr float smallestMass = 1e-4f;

// One value that is not a number would spread to every pose that the body touches.
bool IsUsable(const Vec3& value) {
    // One component that is NaN or infinite spoils the sum, so a single test covers all three. A
    // finite vector longer than about 1.8e19 overflows when squared and is refused too.
    return std::isfinite(glm::dot(value, value));
}

}  // namespace

void Body::SetVelocity(const Vec3& unitsPerSecond) {
    if (!IsUsable(unitsPerSecond)) return;
    velocity = unitsPerSecond;
    if (velocity != Vec3{}) Wake();
}

void Body::SetAngularVelocity(const Vec3& radiansPerSecond) {
    if (!IsUsable(radiansPerSecond)) return;
    angularVelocity = radiansPerSecond;
    if (angularVelocity != Vec3{}) Wake();
}

void Body::AddForce(const Vec3& push) {
    if (kinematic || !IsUsable(push) || push == Vec3{}) return;
    force += push;
    Wake();
}

void Body::AddRelativeTorque(const Vec3& twist) {
    if (kinematic || !IsUsable(twist) || twist == Vec3{}) return;
    torque += GetNode().Rotation() * twist;
    Wake();
}

void Body::SetMass(float value) {
    mass = std::max(value, smallestMass);
}

void Body::SetUsesGravity(bool value) {
    if (std::exchange(usesGravity, value) != value) Wake();
}

void Body::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) != value && IsRunning()) Rejoin();
}

void Body::Load(const Properties& properties) {
    SetMass(properties.Get("mass", mass));
    properties.Read("inertia", inertia);
    properties.Read("drag", drag);
    properties.Read("spinDrag", spinDrag);
    properties.Read("maxSpin", maxSpin);
    properties.Read("friction", friction);
    properties.Read("bounce", bounce);
    properties.Read("gravity", usesGravity);
    properties.Read("kinematic", kinematic);
    properties.Read("canTurn", canTurn);
    properties.Read("sweep", swept);
}

void Body::Wake() {
    asleep = false;
    disturbed = true;
}

void Body::Rejoin() {
    ++membership;
    Wake();
    if (IsRunning() && !kinematic) World::Get<Simulation>().Add(*this);
    // Whether a collider is carried depends on this body, and a collider whose node stands still
    // would otherwise keep its old answer.
    for (const Ref<Collider>& collider : GetNode().GetAllInChildren<Collider>()) collider->MarkChanged();
}

}  // namespace engine
