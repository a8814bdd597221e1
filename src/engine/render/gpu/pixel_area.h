#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A rectangle of whole pixels in a render texture, counted from its top left; `max` lies just outside.
struct PixelArea {
    glm::ivec2 min{};
    glm::ivec2 max{};

    glm::ivec2 Size() const { return glm::max(max - min, 0); }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    std::int64_t Pixels() const { return std::int64_t{Size().x} * Size().y; }

    bool operator==(const PixelArea&) const = default;

    PixelArea Within(const PixelArea& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    // The smallest rectangle that holds both.
    PixelArea Around(const PixelArea& other) const {
        if (IsEmpty()) return other;
        return other.IsEmpty() ? *this : PixelArea{glm::min(min, other.min), glm::max(max, other.max)};
    }
};

// The marked cells of a grid of `cells` across and down, each `cellPixels` square, with the first at
// `origin`: runs along each row, each joined to the run just above it when the two are as wide.
std::vector<PixelArea> RunsOfCells(std::span<const std::uint8_t> marked, glm::ivec2 cells, int cellPixels,
                                   glm::ivec2 origin);

// A few rectangles within `whole` that hold all of `areas`, for clearing them: a software driver clears
// a part of a picture as a drawing of its own, and it clears the whole at once. So the areas are taken in
// coarse blocks, joined while there are too many, and `whole` is the answer where the parts would cover
// most of it.
std::vector<PixelArea> FewRectanglesAround(std::span<const PixelArea> areas, const PixelArea& whole);

}  // namespace engine
