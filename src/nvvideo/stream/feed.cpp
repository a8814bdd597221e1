#include "nvvideo/stream/feed.h"

#include <algorithm>

namespace nvvideo {
namespace {

constexpr std::chrono::milliseconds retryPause{250};
constexpr std::chrono::seconds firstRefusalPause{1};
constexpr std::chrono::seconds longestRefusalPause{10};

}  // namespace

void Feed::KeepConnected(const std::stop_token& stop, const std::function<void()>& connection) {
    while (!stop.stop_requested()) {
        Clock::duration pause = retryPause;
        try {
            connection();
        } catch (const std::exception& problem) {
            if (stop.stop_requested()) return;
            Report(problem.what());
            isUp = false;
            if (dynamic_cast<const Refusal*>(&problem)) {
                refusalPause =
                    std::clamp<Clock::duration>(2 * refusalPause, firstRefusalPause, longestRefusalPause);
                pause = refusalPause;
            }
            PauseFor(stop, pause);
        }
    }
}

void Feed::Deliver(const void* data, std::size_t size) {
    RestartSilence();
    refusalPause = {};
    {
        const std::scoped_lock lock(reportLock);
        reportedProblem.clear();
    }
    outlet.Deliver(data, size);
}

// Once for each outage, and again when its reason changes.
void Feed::Report(const std::string& problem) {
    {
        const std::scoped_lock lock(reportLock);
        if (problem == reportedProblem) return;
        reportedProblem = problem;
    }
    const std::string text = "no " + name + " from the drone: " + problem + "; trying again";
    if (const ProblemCallback callback = onProblem) callback(text.c_str());
}

}  // namespace nvvideo
