/*
 * Builds Bullet's collision shapes from plain sizes and points, held by shared pointers that also
 * own the data beneath them. Sizes near zero are raised to a tiny one, and empty input to a hull
 * or surface gives null.
 */
#include "engine/physics/bullet/shapes.h"

#include <optional>

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/convert.h"

namespace engine {
namespace {

constexpr float smallestSize = 1e-3f;
constexpr float hullSkin = 0.01f;  // Bullet's default would leave a small hull visibly afloat

Vec3 NeverZero(const Vec3& scale) {
    // Works on each axis alone: (0, 2, -0.0005) becomes (0.001, 2, 0.001). Larger negative values
    // keep their sign, so mirrored surfaces stay mirrored.
    return glm::mix(scale, Vec3(smallestSize), glm::lessThan(glm::abs(scale), Vec3(smallestSize)));
}

// Bullet's shapes only point at what they are made from. These two keep it alive.

struct Surface {
    explicit Surface(std::span<const Vec3> corners) {
        // Corners left over after the last full triangle are ignored.
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
        }
        // Made last, because Bullet builds its tree from the triangles present at that moment.
        shape.emplace(&triangles, /*useQuantizedAabbCompression=*/true);
    }

    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

struct ScaledSurface {
    ScaledSurface(ShapePtr surface, const Vec3& scale)
        : original(std::move(surface)),
          shape(static_cast<btBvhTriangleMeshShape*>(original.get()), ToBullet(scale)) {}

    // Declared before the shape that points to it, so it is destroyed after it.
    ShapePtr original;
    btScaledBvhTriangleMeshShape shape;
};

}  // namespace

ShapePtr MakeBoxShape(const Vec3& size) {
    return std::make_shared<btBoxShape>(ToBullet(glm::abs(NeverZero(size)) / 2.f));
}

ShapePtr MakeSphereShape(float radius) {
    return std::make_shared<btSphereShape>(std::max(radius, smallestSize));
}

ShapePtr MakeCapsuleShape(float radius, float length, int axis) {
    radius = std::max(radius, smallestSize);
    // Bullet wants the length without caps: radius 0.5 and length 2 give 1. A length below the
    // diameter gives 0, which is a sphere.
    const float betweenCaps = std::max(length - 2 * radius, 0.f);
    if (axis == 0) return std::make_shared<btCapsuleShapeX>(radius, betweenCaps);
    if (axis == 2) return std::make_shared<btCapsuleShapeZ>(radius, betweenCaps);
    return std::make_shared<btCapsuleShape>(radius, betweenCaps);
}

ShapePtr MakeHullShape(std::span<const Vec3> points, const Vec3& scale) {
    if (points.empty()) return nullptr;
    auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(hullSkin);
    for (const Vec3& point : points) hull->addPoint(ToBullet(point * scale), /*recalculateLocalAabb=*/false);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    return hull;
}

ShapePtr MakeSurfaceShape(std::span<const Vec3> corners) {
    if (corners.empty()) return nullptr;
    const auto surface = std::make_shared<Surface>(corners);
    // Points to the shape but shares ownership of the whole Surface, triangles included.
    return {surface, &*surface->shape};
}

ShapePtr ScaleSurfaceShape(const ShapePtr& surface, const Vec3& scale) {
    // The surface must come from MakeSurfaceShape, as the cast inside is not checked.
    const auto scaled = std::make_shared<ScaledSurface>(surface, NeverZero(scale));
    return {scaled, &scaled->shape};
}

}  // namespace engine
