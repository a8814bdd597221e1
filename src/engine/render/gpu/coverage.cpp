/*
 * Marks the grid cells that drawn shapes may touch and turns them into pixel rectangles. Both ways
 * of adding bring clip-space points onto the grid with ToGrid(), let Touched() find the whole rows
 * or columns of a stretch, and end in MarkRow(), which also keeps `emptyCells` in step. Marks only
 * add up, so a Coverage serves one round of drawing. Once no cell is empty, Areas() and Reach()
 * answer with the viewport itself and skip the grid.
 */
#include "engine/render/gpu/coverage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

constexpr float margin = 0.1f;  // of a cell, for samples beside a pixel's centre and for rounding

}  // namespace

// Sizes round up: a viewport 100 pixels wide gets (100 + 15) / 16 = 7 cells, the last reaching
// past its edge. `size`, `emptyCells` and `cells` are each worked out from the member before, so
// the class must keep declaring them in this order.
Coverage::Coverage(const PixelArea& viewport)
    : viewport(viewport),
      size((viewport.Size() + cellPixels - 1) / cellPixels),
      emptyCells(size.x * size.y),
      cells(emptyCells) {}

void Coverage::Add(std::span<const Vec4> polygon) {
    // What lies behind the near plane is cut off first, as it has no place on the picture.
    std::array<Vec2, 8> outline;
    // A corner adds at most two points, so four corners cannot overrun the eight places.
    std::size_t count = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec4& from = polygon[i];
        const Vec4& to = polygon[(i + 1) % polygon.size()];
        const float fromAhead = from.z + from.w;
        const float toAhead = to.z + to.w;
        if (fromAhead > 0) outline[count++] = ToGrid(from);
        // An edge that crosses the plane is cut where z + w is 0: from 3 ahead to 1 behind, that
        // is 3 / (3 + 1) = 0.75 of the way. The signs differ, so the divisor is never 0.
        if ((fromAhead > 0) != (toAhead > 0))
            outline[count++] = ToGrid(glm::mix(from, to, fromAhead / (fromAhead - toAhead)));
    }
    Bounds extent;
    for (std::size_t i = 0; i < count; ++i) extent.Include(Vec3(outline[i], 0));

    const auto [firstRow, lastRow] = Touched(extent.min.y, extent.max.y, 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const Vec2 band = static_cast<float>(row) + Vec2(-margin, 1 + margin);
        // A convex polygon covers one unbroken stretch of a row, so its leftmost and rightmost
        // points there are enough.
        Bounds inRow;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2& from = outline[i];
            const Vec2& to = outline[i + 1 < count ? i + 1 : 0];
            if (std::max(from.y, to.y) < band.x || std::min(from.y, to.y) > band.y) continue;
            for (const float y : {band.x, band.y})
                inRow.Include(Vec3(Lerp(from, to, InverseLerp(from.y, to.y, y)), 0));
        }
        MarkRow(row, inRow.min.x, inRow.max.x);
    }
}

void Coverage::Add(const Bounds& bounds, const Mat4& toClip) {
    const Bounds area = Project(bounds, toClip);
    const auto [firstRow, lastRow] = Touched(area.min.y, area.max.y, 1);
    for (int row = firstRow; row <= lastRow; ++row) MarkRow(row, area.min.x, area.max.x);
}

bool Coverage::IsSmall(const Bounds& bounds, const Mat4& toClip) const {
    constexpr float fewCells = 64;
    const Vec3 extent = Project(bounds, toClip).Size();
    return extent.x * extent.y <= fewCells;
}

std::vector<PixelArea> Coverage::Areas() const {
    if (IsFull()) return {viewport};
    return Rectangles(cells);
}

std::vector<PixelArea> Coverage::Reach() const {
    if (IsFull()) return {viewport};
    // Kept apart from `cells`, as neighbours marked in place would be met later in the scan and
    // spread further.
    std::vector<std::uint8_t> reached(cells.size());
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            if (!cells[static_cast<std::size_t>(row * size.x + column)]) continue;
            for (int y = std::max(row - 1, 0); y <= std::min(row + 1, size.y - 1); ++y) {
                for (int x = std::max(column - 1, 0); x <= std::min(column + 1, size.x - 1); ++x)
                    reached[static_cast<std::size_t>(y * size.x + x)] = 1;
            }
        }
    }
    return Rectangles(reached);
}

std::vector<PixelArea> Coverage::Rectangles(const std::vector<std::uint8_t>& marked) const {
    std::vector<PixelArea> areas = RunsOfCells(marked, size, cellPixels, viewport.min);
    for (PixelArea& area : areas) area = area.Within(viewport);
    return areas;
}

// From -1..1 to 0..cells: in a viewport 320 pixels wide, x = 0 with w = 1 gives 1 * 320 / 32 = 10,
// the middle of 20 cells.
Vec2 Coverage::ToGrid(const Vec4& clipPoint) const {
    return (Vec2(clipPoint) / clipPoint.w + 1.0f) * Vec2(viewport.Size()) / (2.0f * cellPixels);
}

Bounds Coverage::Project(const Bounds& bounds, const Mat4& toClip) const {
    Bounds area;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 point = toClip * Vec4(bounds.Corner(corner), 1);
        // Dividing by such a w would mirror the point or fail, so the box counts as covering
        // everything.
        if (point.w <= 0) return {Vec3(0), Vec3(size, 0)};
        area.Include(Vec3(ToGrid(point), 0));
    }
    return area;
}

std::pair<int, int> Coverage::Touched(float low, float high, int axis) const {
    const auto limit = static_cast<float>(size[axis]);
    const bool onGrid = low <= high && low - margin < limit && high + margin >= 0;
    if (!onGrid) return {0, -1};
    // Clamped before the cast, as a float too large for an int has no defined result. On a grid of
    // 10, a stretch from 2.05 to 3.95 widens to 1.95 and 4.05 and touches cells 1 to 4.
    return {static_cast<int>(std::max(low - margin, 0.0f)),
            static_cast<int>(std::min(high + margin, limit - 1))};
}

void Coverage::MarkRow(int row, float left, float right) {
    const auto [first, last] = Touched(left, right, 0);
    // The old mark decides the count, so a cell drawn on twice is taken off `emptyCells` once.
    for (int column = first; column <= last; ++column)
        emptyCells -= !std::exchange(cells[row * size.x + column], 1);
}

}  // namespace engine
