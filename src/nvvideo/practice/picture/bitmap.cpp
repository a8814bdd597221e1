/*
 * Builds a chain of ever smaller copies of a picture, each averaged from the one before, and picks
 * among them by width.
 */
#include "nvvideo/practice/picture/bitmap.h"

namespace nvvideo {

Bitmap Bitmap::Halved() const {
    // Rounds to the nearest, or every level would be a little darker than the one before.
    const auto average = [](Pixel a, Pixel b, Pixel c, Pixel d) {
        const Pixel sum = (a & redAndBlue) + (b & redAndBlue) + (c & redAndBlue) + (d & redAndBlue);
        // Two channels share each sum, 16 bits apart, so four bytes add up to 1020 at most without
        // spilling over. Values 1, 2, 2 and 2 make 7, and 9 >> 2 gives 2.
        return (sum + 0x00020002) >> 2 & redAndBlue;
    };
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const Pixel a = At(x, y), b = At(x + 1, y), c = At(x, y + 1), d = At(x + 1, y + 1);
            half.At(x / 2, y / 2) = average(a, b, c, d) | average(a >> 8, b >> 8, c >> 8, d >> 8) << 8;
        }
    }
    return half;
}

MipMap::MipMap(Bitmap full) {
    levels.push_back(std::move(full));
    while (std::min(levels.back().Width(), levels.back().Height()) > 1) {
        levels.push_back(levels.back().Halved());
        ++lastLevel;
    }
}

const Bitmap& MipMap::AtLeast(float width) const {
    int level = 0;
    while (level < lastLevel && static_cast<float>(levels[level + 1].Width()) >= width) ++level;
    return levels[level];
}

}  // namespace nvvideo
