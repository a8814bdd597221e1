#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/gpu/pixel_area.h"

namespace engine {

// Notes which cells of a coarse grid over a viewport have been drawn on. Rings and rails reach across the
// whole picture yet cover little of it, and only the covered cells need to be laid over the video.
class Coverage {
public:
    explicit Coverage(const PixelArea& viewport);

    // A convex polygon of three or four corners, in clip space.
    void Add(std::span<const Vec4> polygon);
    // The rectangle around a box.
    void Add(const Bounds& bounds, const Mat4& toClip);
    // Whether the box looks so small that following its triangles would gain nothing.
    bool IsSmall(const Bounds& bounds, const Mat4& toClip) const;

    bool IsFull() const { return emptyCells == 0; }
    // The covered pixels, as rectangles that do not overlap.
    std::vector<PixelArea> Areas() const;
    // The covered pixels and the cells around them, as rectangles that do not overlap: all that a picture
    // sampled between its pixels takes from the covered ones.
    std::vector<PixelArea> Reach() const;

private:
    static constexpr int cellPixels = 16;

    Vec2 ToGrid(const Vec4& clipPoint) const;
    // In cells; the whole grid for a box that reaches behind the camera.
    Bounds Project(const Bounds& bounds, const Mat4& toClip) const;
    // The first and last row or column touched by a stretch; the first is the greater when there is none.
    std::pair<int, int> Touched(float low, float high, int axis) const;
    void MarkRow(int row, float left, float right);
    std::vector<PixelArea> Rectangles(const std::vector<std::uint8_t>& marked) const;

    PixelArea viewport;
    glm::ivec2 size;
    int emptyCells;
    std::vector<std::uint8_t> cells;
};

}  // namespace engine
