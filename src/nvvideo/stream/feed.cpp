/*
 * Keeps one source running on its worker's thread: KeepConnected repeats the connection, Deliver
 * marks it as heard, and Report tells each reason once until EndOutage clears the list.
 */
#include "nvvideo/stream/feed.h"

#include <algorithm>

namespace nvvideo {
namespace {

constexpr std::chrono::milliseconds retryPause{250};
constexpr std::chrono::seconds firstRefusalPause{1};
constexpr std::chrono::seconds longestRefusalPause{10};
constexpr std::size_t mostProblemsTold = 16;  // different ones, in one outage

}  // namespace

void Feed::KeepConnected(const std::stop_token& stop, const std::function<void()>& connection) {
    while (!stop.stop_requested()) {
        Clock::duration pause = retryPause;
        try {
            connection();
        } catch (const std::exception& problem) {
            // A failure that comes after the request to stop is not reported.
            if (stop.stop_requested()) return;
            isUp = false;
            Report(std::string(problem.what()) + "; trying again");
            if (dynamic_cast<const Refusal*>(&problem)) {
                // Refusals in a row wait 1, 2, 4, 8 and then 10 seconds; the clamp lifts the
                // initial zero to 1, and Deliver sets it back to zero.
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
    EndOutage();
    outlet.Deliver(data, size);
}

void Feed::Report(const std::string& problem) {
    {
        const std::scoped_lock lock(toldMutex);
        if (told.size() == mostProblemsTold) told.clear();  // texts that keep changing are limited by the log
        if (!told.insert(problem).second) return;
    }
    const std::string text = "no " + name + " from the drone: " + problem;
    // Loaded once, so the pointer tested is the one called, and called after the lock is released.
    if (const ProblemCallback callback = onProblem) callback(text.c_str());
}

void Feed::EndOutage() {
    const std::scoped_lock lock(toldMutex);
    told.clear();
}

}  // namespace nvvideo
