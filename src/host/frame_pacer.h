#pragma once

#include <chrono>

namespace host {

// Spaces frames evenly at the rate the game asks for. Deadlines follow one another, so a late wake-up does
// not lower the rate; after a real hitch it starts afresh instead of rushing frames to catch up.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    // When the next frame should begin, given that this one ended at `now`.
    Time NextFrame(Time now, int framesPerSecond) {
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
        deadline += period;
        if (now - deadline > period) deadline = now;
        return deadline;
    }

private:
    Time deadline;
};

}  // namespace host
