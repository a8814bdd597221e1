#pragma once

#include <chrono>
#include <thread>

#include "engine/platform/main_thread.h"

namespace host {

// Spaces frames evenly at the rate the game asks for. Deadlines follow one another, so a late wake-up does
// not lower the rate; after a real hitch it starts afresh instead of rushing frames to catch up. A frame may
// begin early, when the game has news to show, such as a picture from the drone that would otherwise wait
// up to a whole frame. It takes the place of the frame that was due, and the ones after it keep their times,
// so news never raises the rate: a camera of 30 pictures a second does not add 30 frames to the 80.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    // When the next frame should begin, given that this one ended at `now`.
    Time NextFrame(Time now, int framesPerSecond) {
        const auto period = Period(framesPerSecond);
        deadline += period;
        if (now - deadline > period) deadline = now;
        return deadline;
    }

    // Sleeps until the next frame is due, or until the main thread is woken. A frame begins no earlier than
    // one period before it was due, so that one early frame after another cannot run ahead of the rate.
    void WaitForNextFrame(int framesPerSecond) {
        const Time due = NextFrame(std::chrono::steady_clock::now(), framesPerSecond);
        if (engine::MainThread::SleepUntil(due)) std::this_thread::sleep_until(due - Period(framesPerSecond));
    }

private:
    static std::chrono::nanoseconds Period(int framesPerSecond) {
        return std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    }

    Time deadline;
};

}  // namespace host
