/*
 * Wraps a Bullet world that holds moving bodies and fixed scenery, and turns its contacts into
 * meetings. Scenery is placed or moved by PlaceScenery and rigid bodies come and go through Add
 * and Remove; Advance moves everything by one slice, after which NoteContacts reads the contacts
 * that the slice left behind. Sleeping bodies are not told when something near them changes, so
 * each change to scenery and each removal wakes whatever overlaps its box. Shapes carry a pointer
 * to their PlacedCollider, which is how a contact finds its way back.
 */
#include "engine/physics/bullet/solid_world.h"

#include "engine/physics/bullet/convert.h"

namespace engine {
namespace {

constexpr float secondsToFallAsleep = 0.4f;
constexpr int pooledContacts = 256;  // more come from the heap; Bullet's default reserves megabytes

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = pooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = pooledContacts;
    return info;
}

LayerFilter FilterOf(const btBroadphaseProxy& proxy) {
    return {static_cast<LayerMask>(proxy.m_collisionFilterGroup),
            static_cast<LayerMask>(proxy.m_collisionFilterMask)};
}

btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}

// `part` says which of a body's shapes was touched.
PlacedCollider& ColliderOf(const btCollisionObject& object, int part) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto& parts = static_cast<const btCompoundShape&>(*shape);
        // The index counts only for compounds, and one outside the range falls to the nearest
        // child.
        shape = parts.getChildShape(std::clamp(part, 0, parts.getNumChildShapes() - 1));
    }
    return *static_cast<PlacedCollider*>(shape->getUserPointer());
}

}  // namespace

SolidWorld::SolidWorld() : configuration(SmallPools()) {
    // A global of Bullet's, shared by all its worlds in the process.
    gDeactivationTime = secondsToFallAsleep;
    world.setGravity({0, 0, 0});  // each body applies its own, together with its drag
    // Pushing overlapping bodies apart must not give them speed, least of all within a short slice.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // Bullet then refreshes the boxes of active objects only, so fixed scenery costs nothing until
    // it is moved.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
}

SolidWorld::~SolidWorld() {
    for (auto& [collider, piece] : scenery) world.removeCollisionObject(&piece.object);
}

void SolidWorld::PlaceScenery(PlacedCollider& collider) {
    const auto found = scenery.find(&collider);
    // With the same shape and layers it is enough to move the object. Bullet takes the layers when
    // an object is added, so a change of them needs a fresh entry.
    if (found != scenery.end() && found->second.shape == collider.Shape() &&
        found->second.filter == collider.Filter()) {
        btCollisionObject& object = found->second.object;
        // Woken at the old place, for whatever leaned on it, and again at the new one, for
        // whatever it now touches. The box has to be updated in between, since WakeAround goes by
        // it.
        WakeAround(object);
        object.setWorldTransform(collider.Pose());
        world.updateSingleAabb(&object);
        WakeAround(object);
        return;
    }

    RemoveScenery(collider);
    auto& [object, shape, filter] = scenery[&collider];
    shape = collider.Shape();
    filter = collider.Filter();
    shape->setUserPointer(&collider);
    object.setCollisionShape(shape.get());
    object.setWorldTransform(collider.Pose());
    // Asleep, it is passed over when Bullet refreshes boxes; PlaceScenery does that itself on a
    // move.
    object.setActivationState(ISLAND_SLEEPING);
    // Bullet multiplies the values of the two sides, so these leave the choice to the body.
    object.setFriction(1);
    object.setRestitution(1);
    world.addCollisionObject(&object, static_cast<int>(filter.own), static_cast<int>(filter.touchable));
    WakeAround(object);
}

void SolidWorld::RemoveScenery(const PlacedCollider& collider) {
    const auto found = scenery.find(&collider);
    if (found == scenery.end()) return;
    // Comes before the removal, which takes away the box that WakeAround reads.
    WakeAround(found->second.object);
    world.removeCollisionObject(&found->second.object);
    scenery.erase(found);
}

void SolidWorld::Add(btRigidBody& body, const LayerFilter& filter) {
    world.addRigidBody(&body, static_cast<int>(filter.own), static_cast<int>(filter.touchable));
}

void SolidWorld::Remove(btRigidBody& body) {
    // Lets RebuildShape and the destructor of DynamicBody call this for a body that was never
    // added.
    if (!body.isInWorld()) return;
    WakeAround(body);
    world.removeRigidBody(&body);
}

void SolidWorld::Advance(float seconds) {
    const auto& bodies = world.getNonStaticRigidBodies();
    bool anyAwake = false;
    for (int i = 0; i < bodies.size(); ++i) anyAwake = anyAwake || bodies[i]->isActive();
    // With no substeps allowed, Bullet advances by exactly the given seconds instead of cutting
    // them into fixed steps of its own. With every body asleep the slice is skipped, and the
    // contacts stay as they were.
    if (anyAwake) world.stepSimulation(seconds, /*maxSubSteps=*/0);
}

std::optional<SolidWorld::Crossing> SolidWorld::FindCrossing(const btRigidBody& body, const btVector3& from,
                                                             const btVector3& to) const {
    // The body must be in the world, because its layers are read from its broadphase entry.
    return FindCrossing(FilterOf(*body.getBroadphaseHandle()), from, to);
}

std::optional<SolidWorld::Crossing> SolidWorld::FindCrossing(const LayerFilter& filter, const btVector3& from,
                                                             const btVector3& to) const {
    struct SceneryRay : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // Moving bodies are passed over, the one that asks included, so its own shape cannot
            // block the ray.
            return ObjectOf(*proxy).isStaticObject() && filter.Allows(FilterOf(*proxy));
        }

        LayerFilter filter;
    } ray(from, to);

    ray.filter = filter;
    world.rayTest(from, to, ray);
    if (!ray.hasHit()) return std::nullopt;
    return Crossing{ray.m_hitPointWorld, ray.m_hitNormalWorld.normalized()};
}

bool SolidWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    // Two fixed objects never need a contact. For the rest, each side must be on a layer that the
    // other may touch.
    return !(ObjectOf(*a).isStaticObject() && ObjectOf(*b).isStaticObject()) &&
           FilterOf(*a).Allows(FilterOf(*b));
}

void SolidWorld::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy& around = *object.getBroadphaseHandle();
    const auto& bodies = world.getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i) {
        const btBroadphaseProxy& body = *bodies[i]->getBroadphaseHandle();
        // Compares boxes, not shapes, so a body that is merely close may wake too; it falls asleep
        // again if nothing moves it.
        if (TestAabbAgainstAabb2(around.m_aabbMin, around.m_aabbMax, body.m_aabbMin, body.m_aabbMax)) {
            bodies[i]->activate();
        }
    }
}

void SolidWorld::NoteContacts(Meetings& contacts, float moment) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold for pairs whose boxes overlap, even while their shapes do not
        // touch.
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        // Bullet's normal on B points towards A, which fits the order of the arguments: from the
        // second collider to the first.
        contacts.Note(ColliderOf(*manifold.getBody0(), point.m_index0),
                      ColliderOf(*manifold.getBody1(), point.m_index1),
                      {moment, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
    }
}

}  // namespace engine
