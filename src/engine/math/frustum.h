#pragma once

#include <algorithm>
#include <array>

#include "engine/math/bounds.h"

namespace engine {

// The six planes around what a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip) {
        const Mat4 rows = glm::transpose(toClip);
        planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    // May also say yes to a box just beyond an edge.
    bool Touches(const Bounds& bounds) const {
        return !bounds.IsEmpty() && std::ranges::all_of(planes, [&](const Vec4& plane) {
            const Vec3 inward(plane);
            const Vec3 deepest = glm::mix(bounds.min, bounds.max, glm::greaterThan(inward, Vec3(0)));
            return glm::dot(inward, deepest) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
