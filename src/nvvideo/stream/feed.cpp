#include "nvvideo/stream/feed.h"

namespace nvvideo {
namespace {

constexpr std::chrono::milliseconds retryPause{250};

}  // namespace

void Feed::KeepConnected(const std::stop_token& stop, const std::function<void()>& connection) {
    while (!stop.stop_requested()) {
        try {
            connection();
        } catch (const std::exception& problem) {
            if (stop.stop_requested()) return;
            if (!isOutageReported.exchange(true)) Report(problem.what());
            isUp = false;
            PauseFor(stop, retryPause);
        }
    }
}

void Feed::Deliver(const void* data, std::size_t size) {
    RestartSilence();
    isOutageReported = false;
    outlet.Deliver(data, size);
}

void Feed::Report(const std::string& problem) {
    const std::string text = "no " + name + " from the drone: " + problem + "; trying again";
    if (const ProblemCallback callback = onProblem) callback(text.c_str());
}

}  // namespace nvvideo
