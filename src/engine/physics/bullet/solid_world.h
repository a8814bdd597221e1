#pragma once

#include <unordered_map>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/meetings.h"

namespace engine {

// Bullet's world, in which bodies push against each other and against scenery: every solid collider that no
// moving body carries. Each shape in it points back at its PlacedCollider.
class SolidWorld {
public:
    SolidWorld();
    ~SolidWorld();

    // After a collider has changed or moved. Both wake what rested on it.
    void PlaceScenery(PlacedCollider& collider);
    void RemoveScenery(const PlacedCollider& collider);

    void Add(btRigidBody& body, const LayerFilter& filter);
    void Remove(btRigidBody& body);

    void Advance(float seconds);
    void NoteContacts(Meetings& contacts, float moment);

    struct Crossing {
        btVector3 point;
        btVector3 normal;  // towards where the line came from
    };

    // Where a line first enters scenery that `body` may touch.
    std::optional<Crossing> FindCrossing(const btRigidBody& body, const btVector3& from,
                                         const btVector3& to) const;
    std::optional<Crossing> FindCrossing(const LayerFilter& filter, const btVector3& from,
                                         const btVector3& to) const;

private:
    struct Scenery {
        btCollisionObject object;
        ShapePtr shape;
        LayerFilter filter;
    };

    // Keeps apart what the layers do, and spares Bullet the pairs of scenery with scenery.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void WakeAround(const btCollisionObject& object);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter pairFilter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::unordered_map<const PlacedCollider*, Scenery> scenery;
};

}  // namespace engine
