#pragma once

#include <memory>
#include <span>

#include "engine/math/rotation.h"

class btCollisionShape;

namespace engine {

// A collider's form at its size in the world. Sizes of zero are made tiny instead, which Bullet can handle.
using ShapePtr = std::shared_ptr<btCollisionShape>;

ShapePtr MakeBoxShape(const Vec3& size);
ShapePtr MakeSphereShape(float radius);
// `length` includes the two caps; `axis` is 0, 1 or 2 for x, y or z.
ShapePtr MakeCapsuleShape(float radius, float length, int axis);
// The smallest convex solid around the points; null when there are none.
ShapePtr MakeHullShape(std::span<const Vec3> points, const Vec3& scale);

// A hollow surface, three corners to a triangle; null when there are none. Making one is slow, but its scaled
// copies cost little.
ShapePtr MakeSurfaceShape(std::span<const Vec3> corners);
ShapePtr ScaleSurfaceShape(const ShapePtr& surface, const Vec3& scale);

}  // namespace engine
