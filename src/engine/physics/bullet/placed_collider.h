#pragma once

#include "engine/physics/bullet/sweep.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

// Which layers something is on, and which it may touch.
struct LayerFilter {
    LayerMask own = 0;
    LayerMask touchable = 0;

    bool Allows(const LayerFilter& other) const { return (own & other.touchable) && (other.own & touchable); }
    bool operator==(const LayerFilter&) const = default;
};

// A collider as the simulation last saw it: its shape, pose and body. It stands for one spell of being
// switched on, so a pooled bullet that is fired again starts with no past.
class PlacedCollider : public std::enable_shared_from_this<PlacedCollider> {
public:
    // Ids rise in the order of placing, which makes every run report in the same order.
    PlacedCollider(Collider& collider, std::uint64_t id);

    bool IsCurrent() const { return collider && collider->membership == membership; }

    // Begins a step by catching up with the node, and says whether anything has changed.
    bool FollowNode();
    // Follows the node after the simulation has moved it.
    void FollowBody();

    std::uint64_t Id() const { return id; }
    const Ref<Collider>& GetCollider() const { return collider; }
    const Ref<Body>& GetBody() const { return body; }
    const ShapePtr& Shape() const { return shape; }
    const btTransform& Pose() const { return pose; }
    const LayerFilter& Filter() const { return filter; }
    Sweep Way() const { return {shape.get(), pose, travel}; }

    bool IsTrigger() const { return trigger; }
    bool IsSolid() const { return shape && !trigger; }
    // By a body that is not kinematic.
    bool IsCarried() const { return carried; }

private:
    btTransform NodePose() const;

    Ref<Collider> collider;
    unsigned membership;
    std::uint64_t id;

    Ref<Body> body;
    ShapePtr shape;
    btTransform pose;
    btVector3 travel{0, 0, 0};  // during this step
    Vec3 scale{};
    LayerFilter filter;
    bool trigger = false;
    bool carried = false;

    std::optional<unsigned> revision;
    std::uint32_t poseVersion = 0;
};

}  // namespace engine
