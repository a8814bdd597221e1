#pragma once

#include <array>
#include <cstddef>
#include <limits>

namespace game {

// How often a drone reports its speed, and so how long without a report counts as silence. A drone reports
// tens of times a second, or a few times on a slow link, and a noisy link loses a few reports in a row now
// and then: silence is a few of the usual gaps, but never less than a fast link's limit.
class LinkPace {
public:
    static constexpr float shortestSilence =
        0.3f;                                   // seconds; less would halt the craft in a noisy link's gaps
    static constexpr float longestSilence = 2;  // seconds; by then the link itself counts as lost
    static constexpr float usualGapsOfSilence = 3;

    // At each report, with the game's time in seconds.
    void Heard(float seconds);

    bool IsSilent(float seconds) const { return seconds - heardAt > SilentAfter(); }
    float SilentAfter() const;

private:
    static constexpr std::size_t gapsKept = 15;  // an odd number, with a middle one

    std::array<float, gapsKept> gaps{};  // seconds, the latest in a ring
    std::size_t gapCount = 0;
    float heardAt = -std::numeric_limits<float>::infinity();
};

}  // namespace game
