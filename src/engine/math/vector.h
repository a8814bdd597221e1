#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

// Axes are left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
// Vectors start as zero; glm::dot, cross, length and distance work on them as they are.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The value `fraction` of the way from `from` to `to`; the fraction is limited to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

// How far `value` lies between `from` and `to`, limited to 0..1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// The direction of `vector`, or zero when it is too short to have one.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector{};
}

// The unsigned angle between two directions, 0..180; 0 when either is zero.
template <class Vector>
float AngleBetween(const Vector& a, const Vector& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < 1e-15f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

// The same angle within 0..360, 360 excluded.
inline float WrapDegrees(float angle) {
    const float wrapped = angle - 360.0f * std::floor(angle / 360.0f);
    return wrapped < 360.0f ? wrapped : 0.0f;
}

// The shortest turn from one angle to another, -180..180.
inline float ShortestTurn(float from, float to) {
    const float turn = WrapDegrees(to - from);
    return turn > 180.0f ? turn - 360.0f : turn;
}

}  // namespace engine
