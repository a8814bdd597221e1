/*
 * Draws a frame row by row, the sky first and the ground over it, then the trees over the whole.
 * The ground fades in by blending with what the row already holds, so the sky must come before it.
 */
#include "nvvideo/practice/picture/camera.h"

#include <algorithm>
#include <cmath>

namespace nvvideo {
namespace {

struct Columns {
    int first;
    int end;
};

// The columns in which a value that is `atLeft` in the first and changes by `perColumn` is positive.
Columns WherePositive(float atLeft, float perColumn) {
    if (std::abs(perColumn) < 1e-9f) return {0, atLeft > 0 ? frameWidth : 0};
    // With -3 at the left and 2 per column, the crossing is ceil(1.5) = 2, and column 2 is the
    // first above zero.
    const int crossing = static_cast<int>(std::clamp(std::ceil(-atLeft / perColumn), 0.f, float{frameWidth}));
    return perColumn > 0 ? Columns{crossing, frameWidth} : Columns{0, crossing};
}

}  // namespace

Camera::Camera(Farmland farmland)
    : ground(std::move(farmland.map)), woods(std::move(farmland.trees)), frame(frameBytes / sizeof(Pixel)) {}

std::span<const Pixel> Camera::Shoot(const Pose& pose) {
    const View view(pose);
    for (int y = 0; y < frameHeight; ++y) {
        Pixel* row = &frame[static_cast<std::size_t>(y) * frameWidth];
        const float rise = view.Ray(0, static_cast<float>(y)).y;
        const Columns above = WherePositive(rise + Ground::fullFall, view.perColumn.y);
        const Columns below = WherePositive(-rise - Ground::firstFall, -view.perColumn.y);
        sky.Draw(view, y, above.first, above.end, row);
        ground.Draw(view, y, below.first, below.end, row);
    }
    woods.Draw(view, frame);
    return frame;
}

}  // namespace nvvideo
