#pragma once

#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/properties.h"

namespace engine {

// A list attribute with at least `least` entries; without a fallback it must be there.
template <class T>
std::vector<T> ReadList(const Properties& element, std::string_view name, std::size_t least,
                        std::vector<T> fallback = {}) {
    auto list = element.Get(name, std::move(fallback));
    if (list.size() < least) element.Fail(fmt::format("\"{}\" needs at least {} entries", name, least));
    return list;
}

inline int ReadCount(const Properties& element, std::string_view name, int fallback, int least) {
    const int count = element.Get(name, fallback);
    if (count < least) element.Fail(fmt::format("\"{}\" must be at least {}", name, least));
    return count;
}

// The direction of "azimuth, elevation" in degrees; the azimuth runs clockwise from +z.
inline Vec3 CompassDirection(const Vec2& degrees) {
    const Vec2 angle = glm::radians(degrees);
    return {std::sin(angle.x) * std::cos(angle.y), std::sin(angle.y), std::cos(angle.x) * std::cos(angle.y)};
}

}  // namespace engine
