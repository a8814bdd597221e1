/*
 * Converts between quaternions, Euler degrees and directions, and blends and compares rotations.
 * FromEuler builds on AngleAxis, and ToEuler undoes its order by reading the turned axes from the
 * matrix columns. The exact comparisons with zero work because Normalized returns exactly zero for
 * a vector that is too short.
 */
#include "engine/math/rotation.h"

namespace engine {
namespace {

// Rounding leaves angles a hair below zero, which must read 0 and not 360.
float ReadableDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return std::abs(degrees) < 1e-4f ? 0.0f : WrapDegrees(degrees);
}

}  // namespace

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, axis::up) * AngleAxis(degrees.x, axis::right) *
           AngleAxis(degrees.z, axis::forward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 &right = basis[0], &up = basis[1], &forward = basis[2];
    // The cosine of the pitch, never negative, so pitch lies within -90..90 before wrapping: -30
    // reads 330.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ReadableDegrees(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (level < 1e-5) return {pitch, ReadableDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ReadableDegrees(std::atan2(forward.x, forward.z)),
            ReadableDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, const Vec3& around) {
    const Vec3 direction = Normalized(around);
    return direction == Vec3{} ? Quat{} : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so world up stands in, or world right when `forward`
    // is nearly vertical.
    if (x == Vec3{}) x = std::abs(z.y) > 0.99f ? axis::right : glm::cross(axis::up, z);
    const Vec3 y = glm::normalize(glm::cross(z, x));
    return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

Quat Nlerp(const Quat& from, const Quat& to, float fraction) {
    const float t = Clamp01(fraction);
    // A quaternion and its negative are the same rotation; the one with the non-negative dot
    // product is the shorter way.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + nearer * t);
}

float AngleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // Without the abs, a w of -0.5 would read 240 degrees instead of 120.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

}  // namespace engine
