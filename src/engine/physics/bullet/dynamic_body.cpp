/*
 * Drives one Bullet rigid body from the state of a Body and writes the outcome back. In a step,
 * BeginStep takes over what the game did to the node, Accelerate turns forces, gravity and drag
 * into the velocities that Bullet starts from, EndSlice keeps the core on its side of the scenery,
 * and EndStep copies speeds and pose to the Body and its node. Between steps, ShowAt draws the
 * node between the last two poses. The pose in shown is what the node last read, and comparing
 * with it tells a move by the game from one made here.
 */
#include "engine/physics/bullet/dynamic_body.h"

#include "engine/physics/body.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float restingSpeed = 0.15f;  // units a second; slower than this and restingSpin, it may fall asleep
constexpr float restingSpin = 0.25f;   // radians a second
constexpr float safeShareOfThickness = 0.4f;  // how far any of its points may move in one slice
constexpr float shortestSlice = Clock::physicsStep / 16;
constexpr float offsetTolerance = 0.01f;  // above the rounding of world poses thousands of units out

// Equal but for the rounding on the way through a parent's pose.
bool IsSame(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(1.f, std::abs(a));
}

bool IsSame(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so b is first flipped to the side of a; otherwise equal
    // rotations could differ in all four numbers.
    const Quat near = glm::dot(a, b) < 0 ? -b : b;
    return IsSame(a.x, near.x) && IsSame(a.y, near.y) && IsSame(a.z, near.z) && IsSame(a.w, near.w);
}

bool IsSame(const btTransform& a, const btTransform& b) {
    float difference = a.getOrigin().distance(b.getOrigin());
    for (int row = 0; row < 3; ++row) difference += a.getBasis()[row].distance(b.getBasis()[row]);
    return difference < offsetTolerance;
}

float Slowing(float drag) {
    // A drag so high that it would take more than the whole speed in one step stops the body
    // instead of turning it around.
    return std::max(0.f, 1 - drag * Clock::physicsStep);
}

}  // namespace

DynamicBody::DynamicBody(Body& body, SolidWorld& solids)
    : body(body),
      membership(body.membership),
      solids(solids),
      previous{body.GetNode().Position(), body.GetNode().Rotation()},
      current(previous),
      shown(previous) {
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);  // which also turns off the gyroscopic force
    rigid.setSleepingThresholds(restingSpeed, restingSpin);
    rigid.setFriction(body.friction);
    rigid.setRestitution(body.bounce);
    rigid.setAngularFactor(body.canTurn ? 1.f : 0.f);
}

DynamicBody::~DynamicBody() {
    solids.Remove(rigid);
}

bool DynamicBody::IsCurrent() const {
    return body && body->membership == membership;
}

void DynamicBody::ShowAt(float fraction) {
    // The game's changes must be read first, since putting the node somewhere would overwrite
    // them.
    TakeOverNodePose(Turn::AtOnce);
    if (fraction >= 1 || body->asleep) {
        PutNodeAt(current);
    } else {
        PutNodeAt({Lerp(previous.position, current.position, fraction),
                   glm::slerp(previous.rotation, current.rotation, fraction)});
    }
}

void DynamicBody::BeginStep() {
    // This comes before the node is read: a position found there then replaces both poses and is
    // shown as a jump, while a new rotation leaves the previous one standing and is drawn as a
    // turn over the step.
    previous = current;
    TakeOverNodePose(Turn::OverTheStep);
    carried.clear();
}

void DynamicBody::Accelerate() {
    Body& state = *body;
    if (!state.asleep) rigid.setCenterOfMassTransform(ToBullet(current.position, current.rotation));
    if (IsShapeOutdated()) RebuildShape();
    coreBeforeSlice = Core();

    // Both are emptied even if the body turns out to be inactive, so no push outlasts the step it
    // was meant for.
    const Vec3 force = std::exchange(state.force, {});
    const Vec3 torque = std::exchange(state.torque, {});
    if (std::exchange(state.disturbed, false)) rigid.activate();
    if (!rigid.isActive()) return;

    ApplyMass();
    const Vec3 acceleration = force / state.mass + (state.usesGravity ? Physics::Gravity() : Vec3{});
    const Vec3 velocity = (state.velocity + acceleration * Clock::physicsStep) * Slowing(state.drag);

    const Vec3 spinUp = FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(torque)) * Clock::physicsStep;
    Vec3 spin = state.canTurn ? (state.angularVelocity + spinUp) * Slowing(state.spinDrag) : Vec3{};
    if (glm::length(spin) > state.maxSpin) spin = Normalized(spin) * state.maxSpin;

    rigid.setLinearVelocity(ToBullet(velocity));
    rigid.setAngularVelocity(ToBullet(spin));
}

float DynamicBody::LongestSlice() const {
    // No point of the body moves faster than its linear speed plus its spin times the reach. With
    // a thickness of 0.5 and a speed of 10, the slice is 0.5 * 0.4 / 10 = 0.02 seconds, unless
    // that is below the shortest slice.
    const float speed = rigid.getLinearVelocity().length() + rigid.getAngularVelocity().length() * reach;
    if (pieces.empty() || speed < restingSpeed) return Clock::physicsStep;
    return std::max(thickness * safeShareOfThickness / speed, shortestSlice);
}

// A hollow surface pushes a body out on whichever side most of it is. A hard knock can take a thin one more
// than half way through, so its core is never allowed across.
void DynamicBody::EndSlice() {
    const btVector3 core = Core();
    if (!pieces.empty() && !(core - coreBeforeSlice).fuzzyZero()) {
        if (const auto crossing = solids.FindCrossing(rigid, coreBeforeSlice, core)) {
            const auto& [point, normal] = *crossing;
            btTransform pose = rigid.getCenterOfMassTransform();
            // Shifts the whole body so that its core ends up in front of the surface, at 0.4 of
            // the thickness from the point where it crossed.
            pose.getOrigin() += point + normal * (thickness * safeShareOfThickness) - core;
            rigid.setCenterOfMassTransform(pose);
            const btVector3 velocity = rigid.getLinearVelocity();
            // Takes away just the part of the velocity that leads into the surface. With the
            // normal (0, 1, 0), a velocity of (3, -4, 0) becomes (3, 0, 0), and one that already
            // leads outwards is left alone.
            rigid.setLinearVelocity(velocity - normal * std::min(velocity.dot(normal), 0.f));
        }
    }
    coreBeforeSlice = Core();
}

// A point well inside it.
btVector3 DynamicBody::Core() const {
    return rigid.getCenterOfMassTransform() *
           (pieces.empty() ? btVector3(0, 0, 0) : pieces[0].offset.getOrigin());
}

bool DynamicBody::EndStep() {
    Body& state = *body;
    const bool wasAsleep = std::exchange(state.asleep, !rigid.isActive());
    // In the step in which it falls asleep the results are still copied, so the node rests exactly
    // where the simulation left it.
    if (wasAsleep && state.asleep) return false;

    state.velocity = FromBullet(rigid.getLinearVelocity());
    state.angularVelocity = FromBullet(rigid.getAngularVelocity());
    current.position = FromBullet(rigid.getCenterOfMassPosition());
    // A body that cannot turn keeps the rotation that the game gave its node, free of rounding on
    // the way through Bullet.
    if (state.canTurn) current.rotation = FromBullet(rigid.getOrientation());
    PutNodeAt(current);
    for (const auto& collider : carried) collider->FollowBody();
    return true;
}

// Axis by axis, so that holding a body at a border does not slow it along that border.
void DynamicBody::TakeOverNodePose(Turn turn) {
    const Node& node = body->GetNode();
    const Pose found{node.Position(), node.Rotation()};
    bool moved = false;
    for (int i = 0; i < 3; ++i) {
        if (IsSame(found.position[i], shown.position[i])) continue;
        previous.position[i] = current.position[i] = found.position[i];
        moved = true;
    }
    if (!IsSame(found.rotation, shown.rotation)) {
        current.rotation = found.rotation;
        if (turn == Turn::AtOnce) previous.rotation = found.rotation;
        moved = true;
    }
    // Done even when nothing counts as moved, because PieceFor measures the colliders' offsets
    // from this pose.
    shown = found;
    if (moved) body->Wake();
}

void DynamicBody::PutNodeAt(const Pose& pose) {
    Node& node = body->GetNode();
    node.SetPosition(pose.position);
    node.SetRotation(pose.rotation);
    // Read back rather than copied from the pose, since the way through a parent may round it, and
    // the next comparison is with what the node returns.
    shown = {node.Position(), node.Rotation()};
}

DynamicBody::Piece DynamicBody::PieceFor(const std::shared_ptr<PlacedCollider>& collider) const {
    const btTransform offset = ToBullet(shown.position, shown.rotation).inverseTimes(collider->Pose());
    return {collider, collider->Shape(), offset, collider->Filter()};
}

bool DynamicBody::IsShapeOutdated() const {
    // Walks both lists side by side, so a collider that was added, removed or put in another order
    // also makes the shape outdated.
    auto built = pieces.begin();
    for (const auto& collider : carried) {
        if (!collider->IsSolid()) continue;
        if (built == pieces.end()) return true;
        const Piece wanted = PieceFor(collider);
        if (wanted.shape != built->shape || wanted.filter != built->filter) return true;
        if (!IsSame(wanted.offset, built->offset)) return true;
        ++built;
    }
    return !shape || built != pieces.end();
}

void DynamicBody::RebuildShape() {
    // The world has to let go of the rigid body before the next line frees the compound it points
    // to.
    solids.Remove(rigid);
    shape = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    pieces.clear();
    LayerFilter filter;
    for (const auto& collider : carried) {
        if (!collider->IsSolid()) continue;
        const Piece& piece = pieces.emplace_back(PieceFor(collider));
        piece.shape->setUserPointer(collider.get());
        shape->addChildShape(piece.offset, piece.shape.get());
        // Bullet filters the body as one object, so it gets the layers of all its pieces together.
        filter = {filter.own | piece.filter.own, filter.touchable | piece.filter.touchable};
    }

    btVector3 low;
    btVector3 high;
    shape->getAabb(btTransform::getIdentity(), low, high);
    // The shortest side of the box around all pieces: one of 2 by 0.5 by 1 gives 0.5.
    thickness = (high - low)[(high - low).minAxis()];
    reach = pieces.empty() ? 0 : shape->getAngularMotionDisc();

    rigid.setCollisionShape(shape.get());
    rigid.activate();
    solids.Add(rigid, filter);
}

void DynamicBody::ApplyMass() {
    btVector3 inertia = ToBullet(body->inertia);
    // Only zero on all three axes counts as not given. Bullet takes a zero on one axis to mean
    // that nothing can turn the body about it. Without pieces there is no box to measure, and the
    // mass itself serves on each axis.
    if (inertia.isZero()) {
        inertia = ToBullet(Vec3(body->mass));
        if (!pieces.empty()) shape->calculateLocalInertia(body->mass, inertia);
    }
    rigid.setMassProps(body->mass, inertia);
    // setMassProps changes the local inertia only, and Accelerate reads the one in world axes
    // right after this.
    rigid.updateInertiaTensor();
}

}  // namespace engine
