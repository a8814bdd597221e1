#pragma once

#include <future>
#include <thread>

#include "nvvideo/pause.h"

namespace nvvideo {

// A thread that is never waited for long. Looking up a host name cannot be interrupted, so a thread that
// does not end soon after it was asked to is left to end by itself: its job must own all that it uses.
class Worker {
public:
    template <class Job>
    explicit Worker(Job job) {
        std::packaged_task<void(std::stop_token)> task(std::move(job));
        finished = task.get_future();
        thread = std::jthread(std::move(task));
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    ~Worker() {
        AskToStop();
        if (finished.wait_until(giveUpAt) == std::future_status::timeout) thread.detach();
    }

    void AskToStop() {
        if (thread.request_stop()) giveUpAt = Clock::now() + patience;
    }

    bool IsStopping() const { return thread.get_stop_token().stop_requested(); }

private:
    static constexpr std::chrono::milliseconds patience{350};

    std::future<void> finished;
    Clock::time_point giveUpAt;
    std::jthread thread;
};

}  // namespace nvvideo
