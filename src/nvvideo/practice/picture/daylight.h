#pragma once

#include "nvvideo/practice/picture/pixel.h"

// The light of a summer afternoon, on which sky, ground and trees agree.
namespace nvvideo::daylight {

// A unit vector: 19 degrees up, and 32 to the right of the drone's first heading.
constexpr glm::vec3 toSun(0.501f, 0.326f, 0.802f);

// The colour of distant air along a level unit vector (x, z): cool, and golden below the sun.
inline Colour Haze(glm::vec2 heading) {
    const float facing = glm::max(glm::dot(heading, glm::normalize(glm::vec2(toSun.x, toSun.z))), 0.f);
    const float squared = facing * facing;
    return glm::mix(Colour(186, 211, 230), Colour(246, 230, 198), squared * squared);
}

// How much of a thing's colour the haze has replaced, `metres` away.
inline float HazeShare(float metres) {
    constexpr float thickest = 0.72f;
    constexpr float halfwayMetres = 650;
    return thickest * metres / (metres + halfwayMetres);
}

}  // namespace nvvideo::daylight
