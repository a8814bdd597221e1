#pragma once

#include <span>
#include <vector>

#include "nvvideo/practice/picture/ground.h"
#include "nvvideo/practice/picture/sky.h"
#include "nvvideo/practice/picture/woods.h"

namespace nvvideo {

// The practice drone's camera. It draws the landscape without a graphics card, which belongs to the game.
// Making one paints that landscape, and takes a moment.
class Camera {
public:
    Camera() : Camera(Farmland()) {}

    // The frame seen from `pose`, valid until the next one.
    std::span<const Pixel> Shoot(const Pose& pose);

private:
    explicit Camera(Farmland farmland);

    Sky sky;
    Ground ground;
    Woods woods;
    std::vector<Pixel> frame;
};

}  // namespace nvvideo
