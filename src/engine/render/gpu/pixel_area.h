#pragma once

#include <glm/glm.hpp>

namespace engine {

// A rectangle of whole pixels in a render texture, counted from its top left; `max` lies just outside.
struct PixelArea {
    glm::ivec2 min{};
    glm::ivec2 max{};

    glm::ivec2 Size() const { return glm::max(max - min, 0); }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    PixelArea Within(const PixelArea& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
};

}  // namespace engine
