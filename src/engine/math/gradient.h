#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

// The value `fraction` of the way through evenly spaced stops, of which there is at least one.
template <class T>
T Along(const std::vector<T>& stops, float fraction) {
    const float place = Clamp01(fraction) * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)],
                place - static_cast<float>(before));
}

}  // namespace engine
