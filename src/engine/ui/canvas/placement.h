#pragma once

#include "engine/ui/canvas/area.h"

namespace engine {

// Takes points of one plane into another: mostly from a node's own x and y to the pixels of the screen.
struct Placement {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin{0};

    // What a matrix does to the plane z = 0, seen along z.
    static Placement Flatten(const Mat4& matrix) {
        return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
    }

    Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }

    // The smallest upright rectangle that holds the placed one.
    Area Apply(const Area& area) const {
        const Vec2 centre = Apply(area.At(Vec2(0.5f)));
        const Vec2 half = area.Size() / 2.0f;
        return Area{centre, centre}.Grown(glm::abs(right) * half.x + glm::abs(up) * half.y);
    }

    // Squashed into a line or a point: it shows nothing and has no inverse.
    bool IsFlat() const { return !(glm::abs(Determinant()) > 1e-10f); }
    bool IsUpright() const { return glm::abs(right.y) + glm::abs(up.x) < 1e-4f * Magnification(); }
    float Magnification() const { return glm::max(glm::length(right), glm::length(up)); }

    Placement Then(const Placement& next) const {
        return {next.Apply(right) - next.origin, next.Apply(up) - next.origin, next.Apply(origin)};
    }

    Placement Inverse() const {
        Placement inverse{Vec2(up.y, -right.y) / Determinant(), Vec2(-up.x, right.x) / Determinant()};
        inverse.origin = -inverse.Apply(origin);
        return inverse;
    }

private:
    float Determinant() const { return right.x * up.y - right.y * up.x; }
};

}  // namespace engine
