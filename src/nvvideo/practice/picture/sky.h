#pragma once

#include <span>

#include "nvvideo/practice/picture/bitmap.h"
#include "nvvideo/practice/picture/view.h"

namespace nvvideo {

// Everything too far away to move as the drone does: the sky with its sun and clouds, the hills and the
// tree line. It is painted once, as a panorama all the way round.
class Sky {
public:
    Sky();

    // Fills the columns from `first` up to `end` of row `y`.
    void Draw(const View& view, int y, int first, int end, Pixel* row) const;

private:
    Bitmap panorama;
};

}  // namespace nvvideo
