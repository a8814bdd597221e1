#pragma once

#include <limits>

#include "engine/math/vector.h"

namespace engine {

// A box along the axes. It starts empty and grows around the points that it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    // In view of every camera.
    static Bounds Everywhere() { return {Vec3(-1e9f), Vec3(1e9f)}; }

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    float DistanceTo(const Vec3& point) const { return glm::distance(point, glm::clamp(point, min, max)); }

    void Include(const Vec3& point, float radius = 0) {
        min = glm::min(min, point - radius);
        max = glm::max(max, point + radius);
    }

    Vec3 Corner(int index) const { return glm::mix(min, max, glm::bvec3(index & 1, index & 2, index & 4)); }

    // The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 center = matrix * Vec4(Center(), 1);
        const Vec3 half = Size() / 2.0f;
        const Vec3 reach =
            glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {center - reach, center + reach};
    }
};

}  // namespace engine
