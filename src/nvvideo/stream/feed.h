#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "nvvideo/outlet.h"
#include "nvvideo/pause.h"
#include "nvvideo/stream/stream.h"

namespace nvvideo {

// A source that has sent nothing for this long counts as lost.
constexpr std::chrono::seconds longestSilence{2};

// One of the two things that come from a drone, video or telemetry: where its data goes and how it fares.
// A worker thread keeps it flowing, and the main thread asks after it.
class Feed {
public:
    explicit Feed(std::string name) : name(std::move(name)) {}

    // Runs `connection` until asked to stop, and again after a pause whenever it throws.
    void KeepConnected(const std::stop_token& stop, const std::function<void()>& connection);

    void Deliver(const void* data, std::size_t size);
    void RestartSilence() { lastHeard = Clock::now(); }
    bool IsSilent() const { return Clock::now() - lastHeard.load() > longestSilence; }

    Outlet outlet;
    std::atomic<bool> isUp = false;
    std::atomic<ProblemCallback> onProblem = nullptr;

private:
    void Report(const std::string& problem);

    std::string name;
    std::atomic<Clock::time_point> lastHeard;
    std::atomic<bool> isOutageReported = false;
};

}  // namespace nvvideo
