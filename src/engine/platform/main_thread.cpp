/*
 * Keeps one mailbox behind a mutex, where threads leave actions and the main thread collects them
 * once a frame. The same mailbox holds the flag that ends the host's sleep between frames; posting
 * does not set it, so news that cannot wait needs Wake as well.
 */
#include "engine/platform/main_thread.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/scene/log.h"

namespace engine {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
    std::condition_variable bell;
    // Remembers a ring that comes while nobody sleeps, so that the next SleepUntil returns at
    // once.
    bool isRung = false;
};

// Never destroyed, since a worker may still post while the program exits.
Mailbox& TheMailbox() {
    static auto* mailbox = new Mailbox;
    return *mailbox;
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    const std::lock_guard lock(TheMailbox().mutex);
    TheMailbox().actions.push_back(std::move(action));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(TheMailbox().mutex);
        // Taking the whole list lets the actions run without the lock, so they can post again
        // without a deadlock.
        due.swap(TheMailbox().actions);
        TheMailbox().isRung = false;  // this frame answers it
    }
    for (const auto& action : due) Guard(action);
}

void MainThread::Wake() {
    {
        const std::lock_guard lock(TheMailbox().mutex);
        TheMailbox().isRung = true;
    }
    TheMailbox().bell.notify_one();
}

bool MainThread::SleepUntil(std::chrono::steady_clock::time_point time) {
    Mailbox& mailbox = TheMailbox();
    std::unique_lock lock(mailbox.mutex);
    mailbox.bell.wait_until(lock, time, [&] { return mailbox.isRung; });
    // Clears the flag, so that one ring cuts short only one sleep.
    return std::exchange(mailbox.isRung, false);
}

}  // namespace engine
