#pragma once

#include "nvvideo/practice/picture/bitmap.h"
#include "nvvideo/practice/picture/view.h"

namespace nvvideo {

// Draws the farmland's map as a level plane that fades into the haze. Close by, a fine grain of grass,
// furrows or gravel is laid over it, which is what makes speed and height easy to read.
class Ground {
public:
    // The ground begins to show where a ray falls this steeply, and hides the sky from the second value on.
    static constexpr float firstFall = 0.001f;
    static constexpr float fullFall = 0.009f;

    explicit Ground(Bitmap farmlandMap);

    // Draws the columns from `first` up to `end` of row `y`, whose rays must all fall.
    void Draw(const View& view, int y, int first, int end, Pixel* row) const;

private:
    Pixel WithGrain(Pixel colour, glm::vec2 place, float footprint) const;

    MipMap map;
    MipMap grains;  // one Grain in each channel, with 128 for no change
};

}  // namespace nvvideo
