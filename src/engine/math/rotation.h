#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

// A rotation; it starts as "no rotation". `rotation * vector` turns a vector, and `a * b` applies b first.
using Quat = glm::quat;

// Euler angles are (pitch, yaw, roll), applied about z, then x, then y. A positive pitch lowers the nose,
// a positive yaw turns right, a positive roll lifts the right side.
Quat FromEuler(const Vec3& degrees);

// Each angle comes back within 0..360.
Vec3 ToEuler(const Quat& rotation);

Quat AngleAxis(float degrees, const Vec3& around);

// The rotation whose z axis points along `forward` and whose y axis is as near to `up` as can be.
// A zero direction gives no rotation.
Quat LookRotation(const Vec3& forward, const Vec3& up = axis::up);

// Normalised linear interpolation along the shorter way; the fraction is limited to 0..1.
Quat Nlerp(const Quat& from, const Quat& to, float fraction);

// The angle of the turn that leads from one rotation to the other, 0..180.
float AngleBetween(const Quat& a, const Quat& b);

}  // namespace engine
