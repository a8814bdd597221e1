#include "engine/platform/main_thread.h"

#include <mutex>
#include <vector>

#include "engine/scene/log.h"

namespace engine {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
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
        due.swap(TheMailbox().actions);
    }
    for (const auto& action : due) Guard(action);
}

}  // namespace engine
