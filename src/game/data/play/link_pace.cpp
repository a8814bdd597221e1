#include "game/data/play/link_pace.h"

#include <algorithm>
#include <cmath>

namespace game {

// Reports decoded in the same physics step came together, in a burst: the gap before them is what counts.
void LinkPace::Heard(float seconds) {
    if (seconds <= heardAt) return;
    if (std::isfinite(heardAt)) gaps[gapCount++ % gapsKept] = seconds - heardAt;
    heardAt = seconds;
}

// The middle gap, which a few long ones in a noisy stretch do not move.
float LinkPace::SilentAfter() const {
    const std::size_t count = std::min(gapCount, gapsKept);
    if (count == 0) return shortestSilence;
    std::array<float, gapsKept> sorted = gaps;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(count / 2);
    std::nth_element(sorted.begin(), middle, sorted.begin() + static_cast<std::ptrdiff_t>(count));
    return std::clamp(*middle * usualGapsOfSilence, shortestSilence, longestSilence);
}

}  // namespace game
