/*
 * Keeps the simulation's copy of a collider in step with its node. FollowNode opens a step and
 * goes on only if the collider, the node's pose or its layers have changed; FollowBody then adds
 * the way that the simulation moved it. Both leave that way in travel, from which a sweep is made.
 */
#include "engine/physics/bullet/placed_collider.h"

#include "engine/physics/body.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace engine {

PlacedCollider::PlacedCollider(Collider& collider, std::uint64_t id)
    : collider(collider), membership(collider.membership), id(id), pose(NodePose()) {}

bool PlacedCollider::FollowNode() {
    const Collider& source = *collider;
    const Node& node = source.GetNode();
    const LayerFilter newFilter{Layers::Bit(node.GetLayer()), Physics::Touchable(node.GetLayer())};
    const bool revised = revision != source.revision;
    // Cleared before the early return, or a collider at rest would keep sweeping last step's way.
    travel.setZero();
    if (!revised && poseVersion == node.PoseVersion() && filter == newFilter) return false;

    revision = source.revision;
    poseVersion = node.PoseVersion();
    filter = newFilter;
    trigger = source.trigger;
    body = source.AttachedBody();

    const bool wasCarried = std::exchange(carried, body && !body->IsKinematic());
    const bool rescaled = std::exchange(scale, node.Scale()) != node.Scale();
    if (revised || rescaled || carried != wasCarried) shape = source.MakeShape(scale, carried);

    const btTransform before = std::exchange(pose, NodePose());
    // Unless the body is swept, a move through the node counts as a jump, with nothing touched in
    // between.
    if (body && body->IsSwept()) travel = pose.getOrigin() - before.getOrigin();
    return true;
}

void PlacedCollider::FollowBody() {
    const btTransform before = std::exchange(pose, NodePose());
    travel += pose.getOrigin() - before.getOrigin();
}

btTransform PlacedCollider::NodePose() const {
    const Node& node = collider->GetNode();
    return ToBullet(node.ToWorld(collider->center), node.Rotation());
}

}  // namespace engine
