#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "nvvideo/outlet.h"
#include "nvvideo/pause.h"
#include "nvvideo/stream/stream.h"

namespace nvvideo {

// A source that has sent nothing for this long counts as lost.
constexpr std::chrono::seconds longestSilence{2};

// Thrown by a connection that the peer refused to let in, as a camera refuses a wrong password. Trying again
// at once would change nothing, and a camera may lock an account after a few failed logins.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One of the two things that come from a drone, video or telemetry: where its data goes and how it fares.
// A worker thread keeps it flowing, and the main thread asks after it.
class Feed {
public:
    explicit Feed(std::string name) : name(std::move(name)) {}

    // Runs `connection` until asked to stop, and again after a pause whenever it throws: a short one, or
    // after a Refusal one that doubles each time, until something is delivered.
    void KeepConnected(const std::stop_token& stop, const std::function<void()>& connection);

    void Deliver(const void* data, std::size_t size);
    void RestartSilence() { lastHeard = Clock::now(); }
    bool IsSilent() const { return Clock::now() - lastHeard.load() > longestSilence; }

    // Tells why the source is down, unless that has been told during this outage, which ends when the
    // source is heard again.
    void Report(const std::string& problem);
    void EndOutage();

    Outlet outlet;
    std::atomic<bool> isUp = false;
    std::atomic<ProblemCallback> onProblem = nullptr;

private:
    std::string name;
    std::atomic<Clock::time_point> lastHeard;
    std::mutex toldMutex;            // an old worker that has been left to end may still report
    std::set<std::string> told;      // during this outage
    Clock::duration refusalPause{};  // touched only by the worker
};

}  // namespace nvvideo
