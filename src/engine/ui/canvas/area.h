#pragma once

#include <limits>

#include "engine/math/vector.h"

namespace engine {

// An upright rectangle in some plane, given by two opposite corners.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    // Holds no point; the start for `Including`.
    static Area Nothing() { return {Vec2(infinity), Vec2(-infinity)}; }
    static Area Everything() { return {Vec2(-infinity), Vec2(infinity)}; }

    Vec2 Size() const { return max - min; }

    // The point at a fraction of each side, from `min` (0,0) to `max` (1,1); and the other way round.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Vec2 FractionOf(Vec2 point) const { return (point - min) / Size(); }

    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Area& other) const { return !Within(other).IsEmpty(); }

    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area Including(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Area Grown(Vec2 amount) const { return {min - amount, max + amount}; }

    bool operator==(const Area&) const = default;

private:
    static constexpr float infinity = std::numeric_limits<float>::infinity();
};

// A distance from each side of a rectangle. In a template: "8" for all sides, "8,4" for the horizontal and
// the vertical pair, or "left,top,right,bottom".
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Area Shrink(const Area& area) const { return {area.min + Low(), area.max - High()}; }
};

}  // namespace engine
