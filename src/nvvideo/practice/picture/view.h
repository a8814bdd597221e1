#pragma once

#include <array>

#include "nvvideo/practice/picture/pixel.h"
#include "nvvideo/practice/practice.h"

namespace nvvideo {

// The geometry of one frame: where the lens is, and which way each pixel looks.
struct View {
    explicit View(const Pose& pose);

    // The direction through a place in the frame, with a length of 1 along the lens's axis.
    glm::vec3 Ray(float x, float y) const { return corner + perColumn * x + perRow * y; }

    // The place in the frame of something at `offset` from the lens, and in z its depth.
    glm::vec3 Project(glm::vec3 offset) const;

    glm::vec3 eye;
    glm::vec3 right, up, forward;
    glm::vec2 focalLength;  // pixels
    glm::vec3 corner, perColumn, perRow;
    std::array<Pixel, frameWidth> haze;  // by column
};

}  // namespace nvvideo
