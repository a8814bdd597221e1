#pragma once

#include <algorithm>
#include <vector>

#include "nvvideo/practice/picture/pixel.h"

namespace nvvideo {

// A picture that repeats in both directions. Its sides are powers of two.
class Bitmap {
public:
    static constexpr int halfPixel = 128;  // in the units of Sample

    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }

    Pixel& At(int x, int y) { return pixels.data()[Row(y) + Column(x)]; }
    Pixel At(int x, int y) const { return pixels.data()[Row(y) + Column(x)]; }

    // Blends the four pixels around a place given in 256ths of a pixel.
    Pixel Sample(int x, int y) const {
        const Pixel* low = pixels.data() + Row(y >> 8);
        const Pixel* high = pixels.data() + Row((y >> 8) + 1);
        const int left = Column(x >> 8);
        const int right = Column((x >> 8) + 1);
        const PixelPair columns =
            Mix(PixelPair{low[left], low[right]}, PixelPair{high[left], high[right]}, y & 0xFF);
        return Mix(columns, PixelPair{columns[1], columns[0]}, x & 0xFF)[0];
    }

    Bitmap Halved() const;

private:
    int Row(int y) const { return (y & (height - 1)) * width; }
    int Column(int x) const { return x & (width - 1); }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

// A bitmap with ever smaller copies of itself, so that it does not sparkle in the distance.
class MipMap {
public:
    explicit MipMap(Bitmap full);

    const Bitmap& Full() const { return levels.front(); }

    // The smallest copy that is at least `width` pixels wide, or the full one.
    const Bitmap& AtLeast(float width) const;

    // The colour at `place`, averaged over about `footprint`. Both are in pixels of the full bitmap.
    [[gnu::always_inline]] Pixel Sample(glm::vec2 place, float footprint) const {
        const glm::ivec2 fixed(place * 256.f);
        if (footprint <= 1) return SampleLevel(0, fixed);

        // The bits of a float are its logarithm, closely enough: the level and the way to the next.
        const int logarithm = (std::bit_cast<int>(footprint) - std::bit_cast<int>(1.f)) >> 15;
        const int level = std::min(logarithm >> 8, lastLevel - 1);
        return Mix(SampleLevel(level, fixed), SampleLevel(level + 1, fixed), logarithm & 0xFF);
    }

private:
    Pixel SampleLevel(int level, glm::ivec2 fixed) const {
        return levels.data()[level].Sample((fixed.x >> level) - Bitmap::halfPixel,
                                           (fixed.y >> level) - Bitmap::halfPixel);
    }

    std::vector<Bitmap> levels;
    int lastLevel = 0;
};

}  // namespace nvvideo
