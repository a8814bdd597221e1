#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace nvvideo {

using Clock = std::chrono::steady_clock;

// Sleeps until `time`, or until the thread is asked to stop. Returns whether it should carry on.
inline bool PauseUntil(const std::stop_token& stop, Clock::time_point time) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_until(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

inline bool PauseFor(const std::stop_token& stop, Clock::duration duration) {
    return PauseUntil(stop, Clock::now() + duration);
}

}  // namespace nvvideo
