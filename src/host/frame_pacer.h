#pragma once

#include <chrono>

#include "engine/platform/main_thread.h"

namespace host {

// Spaces frames evenly at the rate the game asks for. Deadlines follow one another, so a late wake-up does
// not lower the rate; after a real hitch it starts afresh instead of rushing frames to catch up. A frame may
// begin early, when the game has news to show, such as a picture from the drone that would otherwise wait
// up to a whole frame; the frames after it are spaced from it.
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

    // Sleeps until the next frame is due, or until the main thread is woken.
    void WaitForNextFrame(int framesPerSecond) {
        if (engine::MainThread::SleepUntil(NextFrame(std::chrono::steady_clock::now(), framesPerSecond))) {
            deadline = std::chrono::steady_clock::now();
        }
    }

private:
    Time deadline;
};

}  // namespace host
