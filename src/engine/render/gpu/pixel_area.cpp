/*
 * Turns marked cells and loose areas into short lists of rectangles. FewRectanglesAround() marks
 * the blocks that its areas touch, has RunsOfCells() gather them into runs, and repeats with
 * larger blocks until the runs are few enough for Join(). Rectangles may reach past the picture
 * until the end, where they are cut to it.
 */
#include "engine/render/gpu/pixel_area.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace engine {
namespace {

constexpr int smallestBlockPixels = 32;
constexpr std::size_t mostRectangles = 8;
// Joining looks at every pair, so more runs than this are first taken in larger blocks.
constexpr std::size_t mostRuns = 32;
// Clearing a part costs a little more for each pixel than clearing the whole.
constexpr double largestShareInParts = 0.75;

// Joins the two rectangles that gain least by it, until few are left.
void Join(std::vector<PixelArea>& rectangles) {
    // More than eight rectangles are left here, so the first pair always exists.
    while (rectangles.size() > mostRectangles) {
        std::pair<std::size_t, std::size_t> best{0, 1};
        std::int64_t leastGain = std::numeric_limits<std::int64_t>::max();
        for (std::size_t first = 0; first < rectangles.size(); ++first) {
            for (std::size_t second = first + 1; second < rectangles.size(); ++second) {
                // The pixels that joining would add: two squares of 10 by 10 with a gap of 10
                // between them give 300 - 100 - 100 = 100. It is negative when the two overlap
                // enough.
                const std::int64_t gain = rectangles[first].Around(rectangles[second]).Pixels() -
                                          rectangles[first].Pixels() - rectangles[second].Pixels();
                if (gain < leastGain) {
                    leastGain = gain;
                    best = {first, second};
                }
            }
        }
        rectangles[best.first] = rectangles[best.first].Around(rectangles[best.second]);
        // `second` is always the later index, so erasing it does not move the joined rectangle.
        rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(best.second));
    }
}

// The runs of the blocks that `areas` touch.
std::vector<PixelArea> BlocksAround(std::span<const PixelArea> areas, const PixelArea& whole,
                                    int blockPixels) {
    const glm::ivec2 blocks = (whole.Size() + blockPixels - 1) / blockPixels;
    std::vector<std::uint8_t> marked(static_cast<std::size_t>(blocks.x) * static_cast<std::size_t>(blocks.y));
    for (const PixelArea& area : areas) {
        const PixelArea inside = area.Within(whole);
        // An area outside `whole` has no first and last block to mark.
        if (inside.IsEmpty()) continue;
        const glm::ivec2 first = (inside.min - whole.min) / blockPixels;
        // `max` lies just outside, hence the 1: with blocks of 32, an area from 32 to 64 ends in
        // block 63 / 32 = 1, not 2.
        const glm::ivec2 last = (inside.max - whole.min - 1) / blockPixels;
        for (int row = first.y; row <= last.y; ++row)
            std::fill_n(marked.begin() + std::ptrdiff_t{row} * blocks.x + first.x, last.x - first.x + 1, 1);
    }
    return RunsOfCells(marked, blocks, blockPixels, whole.min);
}

}  // namespace

// Marks must be exactly 0 or 1, as the search looks for those values. With cells of 16 pixels, 0 1
// 1 0 in rows 0 and 1 gives one area, x 16 to 48 and y 0 to 32; 1 1 1 0 in row 2 differs in width
// and starts another.
std::vector<PixelArea> RunsOfCells(std::span<const std::uint8_t> marked, glm::ivec2 cells, int cellPixels,
                                   glm::ivec2 origin) {
    std::vector<PixelArea> areas;
    // Indices rather than pointers, as `areas` may move its contents when it grows.
    std::vector<std::size_t> above, here;  // the runs that reach down to the row, and those of the row
    for (int row = 0; row < cells.y; ++row) {
        const auto begin = marked.begin() + std::ptrdiff_t{row} * cells.x;
        const auto end = begin + cells.x;
        here.clear();
        for (auto first = std::find(begin, end, 1); first != end;) {
            const auto beyond = std::find(first, end, 0);
            const PixelArea run{origin + glm::ivec2(first - begin, row) * cellPixels,
                                origin + glm::ivec2(beyond - begin, row + 1) * cellPixels};
            const auto same = std::ranges::find_if(above, [&](std::size_t index) {
                return areas[index].min.x == run.min.x && areas[index].max.x == run.max.x;
            });
            if (same != above.end()) {
                areas[*same].max.y = run.max.y;
                here.push_back(*same);
            } else {
                here.push_back(areas.size());
                areas.push_back(run);
            }
            first = std::find(beyond, end, 1);
        }
        // A row without marks leaves `above` empty, so a run below a gap is never joined to one
        // over it.
        std::swap(above, here);
    }
    return areas;
}

std::vector<PixelArea> FewRectanglesAround(std::span<const PixelArea> areas, const PixelArea& whole) {
    std::vector<PixelArea> rectangles;
    // Doubling must come to an end: one block finally covers the whole picture and gives a single
    // run at most.
    for (int blockPixels = smallestBlockPixels;; blockPixels *= 2) {
        rectangles = BlocksAround(areas, whole, blockPixels);
        if (rectangles.size() <= mostRuns) break;
    }
    Join(rectangles);
    // Blocks at the right and bottom may overhang: a height of 720 takes 23 blocks of 32, which
    // reach 736.
    for (PixelArea& rectangle : rectangles) rectangle = rectangle.Within(whole);
    // Joined rectangles may overlap others, and shared pixels then count twice, which favours the
    // whole. Without any areas the sum is 0 and the list stays empty.
    const std::int64_t inParts =
        std::transform_reduce(rectangles.begin(), rectangles.end(), std::int64_t{0}, std::plus<>(),
                              [](const PixelArea& part) { return part.Pixels(); });
    if (static_cast<double>(inParts) > largestShareInParts * static_cast<double>(whole.Pixels()))
        return {whole};
    return rectangles;
}

}  // namespace engine
