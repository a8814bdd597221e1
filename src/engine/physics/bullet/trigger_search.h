#pragma once

#include <unordered_map>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet/meetings.h"

namespace engine {

// Finds what has touched a trigger during a step, along the whole way that each has come, so that no speed
// carries anything through unseen. It keeps a tree of the boxes around those ways.
class TriggerSearch {
public:
    // After a collider has changed or moved.
    void Update(PlacedCollider& collider);
    void Remove(const PlacedCollider& collider);

    void Run(const std::vector<std::shared_ptr<PlacedCollider>>& colliders, Meetings& meetings);

private:
    btDbvt tree;
    btNodeStack stack;
    std::unordered_map<const PlacedCollider*, btDbvtNode*> leaves;
};

}  // namespace engine
