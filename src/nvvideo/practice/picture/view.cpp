/*
 * Turns a pose into the camera's axes and scale, from which Ray gives the direction through a
 * pixel and Project does the reverse.
 */
#include "nvvideo/practice/picture/view.h"

#include <cmath>

#include "nvvideo/practice/attitude.h"
#include "nvvideo/practice/picture/daylight.h"

namespace nvvideo {
namespace {

constexpr float screenAspect = 16.f / 9;
constexpr float lensHeight = 0.4f;  // metres above the feet
constexpr glm::vec2 frameCentre(frameWidth / 2.f, frameHeight / 2.f);

}  // namespace

View::View(const Pose& pose) : eye(pose.x, pose.height + lensHeight, pose.z) {
    const glm::mat3 axes = glm::mat3_cast(Attitude(pose));
    right = axes[0];
    up = axes[1];
    forward = axes[2];

    const float halfHeight = std::tan(glm::radians(verticalFieldOfViewDegrees / 2));
    focalLength = frameCentre / glm::vec2(halfHeight * screenAspect, halfHeight);
    perColumn = right / focalLength.x;
    perRow = -up / focalLength.y;
    // Whole numbers name pixel centres, so Ray looks along `forward` at half a pixel less than
    // `frameCentre`.
    corner = forward - perColumn * (frameCentre.x - 0.5f) - perRow * (frameCentre.y - 0.5f);

    for (int x = 0; x < frameWidth; ++x) {
        const glm::vec3 ray = Ray(static_cast<float>(x), frameCentre.y);
        haze[x] = Pack(daylight::Haze(glm::normalize(glm::vec2(ray.x, ray.z))));
    }
}

// The depth of `offset` must be positive, since the place is divided by it; Woods::FindVisible
// drops nearer trees before calling.
glm::vec3 View::Project(glm::vec3 offset) const {
    const float depth = glm::dot(offset, forward);
    const glm::vec2 across(glm::dot(offset, right), -glm::dot(offset, up));
    return {frameCentre - 0.5f + across * focalLength / depth, depth};
}

}  // namespace nvvideo
