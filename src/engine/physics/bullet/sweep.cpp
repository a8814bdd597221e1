/*
 * Turns motion into geometry: the way of `a` relative to `b` becomes one long convex shape, which
 * GJK checks against a motionless `b`. The public functions all go through TouchBetween with
 * different parts of the step, where 0 is its start and 1 the pose given. MomentOfTouch narrows
 * that part by bisection.
 */
#include "engine/physics/bullet/sweep.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

constexpr int momentHalvings = 12;  // tells apart two gates 1/4096 of a step's way from each other

// All the room that a convex shape passes through while it moves by `stretch`, in its own axes.
class StretchedShape : public btConvexInternalShape {
public:
    StretchedShape(const btConvexShape& shape, const btVector3& stretch) : shape(shape), stretch(stretch) {
        // Bullet's NonVirtual support helper switches on the type, and only for one it has no case
        // for does it call the override below.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = shape.getMargin();
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        const btVector3 furthest = shape.localGetSupportVertexWithoutMarginNonVirtual(direction);
        // The furthest point lies at one end of the way, and the sign tells which: for a stretch
        // of (3,0,0), direction (1,0,0) takes the far end and (-1,0,0) the near one.
        return direction.dot(stretch) > 0 ? furthest + stretch : furthest;
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* furthest,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) furthest[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }

    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Stretched"; }

private:
    const btConvexShape& shape;
    btVector3 stretch;
};

// `pose` places `a` in the axes of `b`.
bool ConvexShapesTouch(const btConvexShape& a, const btTransform& pose, const btConvexShape& b) {
    btGjkEpaSolver2::sResults result;
    const bool coresApart =
        btGjkEpaSolver2::Distance(&a, pose, &b, btTransform::getIdentity(), {1, 0, 0}, result);
    // Distance also returns false when GJK finds no answer, which counts as not touching.
    if (!coresApart) return result.status == btGjkEpaSolver2::sResults::Penetrating;
    // The distance is between cores without margins. A sphere's core is its centre and its margin
    // the radius, so radii 0.5 and 1 touch up to 1.5 apart.
    return result.distance <= a.getMargin() + b.getMargin();
}

bool TouchesSurface(const btConvexShape& convex, const btTransform& pose, const btConcaveShape& surface) {
    struct Search : btTriangleCallback {
        Search(const btConvexShape& convex, const btTransform& pose) : convex(convex), pose(pose) {}

        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // A triangle starts with Bullet's default margin, which would make it touch from that
            // far off.
            triangle.setMargin(0);
            found = found || ConvexShapesTouch(convex, pose, triangle);
        }

        const btConvexShape& convex;
        const btTransform& pose;
        bool found = false;
    } search(convex, pose);

    btVector3 low;
    btVector3 high;
    convex.getAabb(pose, low, high);
    surface.processAllTriangles(&search, low, high);
    return search.found;
}

// Whether they overlap at some moment between `from` and `to`, seen from `b`, which thus stands still.
bool TouchBetween(const Sweep& a, const Sweep& b, float from, float to) {
    if (!a.shape->isConvex()) return b.shape->isConvex() && TouchBetween(b, a, from, to);

    const btVector3 travel = a.travel - b.travel;
    // The pose is the end of the way, so this goes back from there: with x = 4, a travel of 4 and
    // the part 0.25 to 0.5, the path starts at 1 and is stretched by 1.
    const btTransform start(a.pose.getBasis(), a.pose.getOrigin() - travel * (1 - from));
    const StretchedShape path(static_cast<const btConvexShape&>(*a.shape),
                              (travel * (to - from)) * start.getBasis());
    const btTransform pose = b.pose.inverseTimes(start);
    return b.shape->isConvex() ? ConvexShapesTouch(path, pose, static_cast<const btConvexShape&>(*b.shape))
                               : TouchesSurface(path, pose, static_cast<const btConcaveShape&>(*b.shape));
}

}  // namespace

bool TouchNow(const Sweep& a, const Sweep& b) {
    return TouchBetween(a, b, 1, 1);
}

bool TouchOnTheWay(const Sweep& a, const Sweep& b) {
    return TouchBetween(a, b, 0, 1);
}

float MomentOfTouch(const Sweep& a, const Sweep& b) {
    float apart = 0;
    float touching = 1;
    for (int halving = 0; halving < momentHalvings; ++halving) {
        // The earlier half is tried first, which keeps the first touch between `apart` and
        // `touching`. A touch at 0.3 narrows 0..1 to 0..0.5, 0.25..0.5, then 0.25..0.375.
        const float middle = (apart + touching) / 2;
        (TouchBetween(a, b, apart, middle) ? touching : apart) = middle;
    }
    return touching;
}

}  // namespace engine
