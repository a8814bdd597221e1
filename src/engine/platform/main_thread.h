#pragma once

#include <chrono>
#include <functional>

namespace engine {

// The way back from other threads: what is posted here runs on the main thread, in order, when the
// next frame begins.
class MainThread {
public:
    // Any thread may post.
    static void Post(std::function<void()> action);

    // Runs what has been posted so far, at the start of a frame. Whatever that posts waits for the next call.
    static void RunPosted();

    // Any thread may ask for the next frame to begin now, for news that should be shown as soon as it can
    // be, such as a new picture from the drone's camera.
    static void Wake();

    // For the host, between frames: sleeps until `time` or until woken. Answers whether it was woken.
    static bool SleepUntil(std::chrono::steady_clock::time_point time);
};

}  // namespace engine
