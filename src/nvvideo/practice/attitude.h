#pragma once

#include <glm/gtc/quaternion.hpp>

#include "nvvideo/practice/practice.h"

namespace nvvideo {

// Turns the drone's own axes (x right, y up, z forward) into the world's.
inline glm::quat Attitude(const Pose& pose) {
    return glm::angleAxis(glm::radians(pose.yaw), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pose.pitch), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(-pose.roll), glm::vec3(0, 0, 1));
}

}  // namespace nvvideo
