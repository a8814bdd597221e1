/*
 * Passes actions between threads: OnFrame runs what was queued for the main thread, and RunAsync
 * puts work on pool threads. The queues, the count of running workers and the open flag sit in one
 * SharedState that several threads use, so the flag and the count are atomic and each queue has a
 * lock. OnStart opens the loom and Clear closes it.
 */
#include "game/core/app/loom.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "engine/platform/thread_pool.h"
#include "engine/scene/clock.h"
#include "game/core/helpers/logger.h"
#include "game/core/overlays/ui_loading.h"

namespace game {
namespace {

// Actions waiting for the main thread. None runs under the lock.
class ActionQueue {
public:
    void Push(Loom::Action action, float time) {
        const std::scoped_lock lock(mutex);
        items.push_back({time, std::move(action)});
    }

    // The due batch is taken out before it runs, so an action may queue another without a
    // deadlock; the new one waits for this queue's next RunDue.
    void RunDue(float now) {
        for (const DelayedQueueItem& item : TakeDue(now)) item.action();
    }

private:
    struct DelayedQueueItem {
        float time;
        Loom::Action action;
    };

    std::vector<DelayedQueueItem> TakeDue(float now) {
        const std::scoped_lock lock(mutex);
        // Items that must wait move to the front and due ones to the back, both in queue order. At
        // time 5, items due at 6, 4, 9, 3 become 6, 9 and 4, 3, so 4 runs before 3: the order of
        // queueing counts, not the due time.
        const auto due =
            std::ranges::stable_partition(items, [now](const auto& item) { return item.time > now; });
        std::vector<DelayedQueueItem> taken(std::move_iterator(due.begin()), std::move_iterator(due.end()));
        items.erase(due.begin(), due.end());
        return taken;
    }

    std::mutex mutex;
    std::vector<DelayedQueueItem> items;
};

struct SharedState {
    std::atomic<bool> initialized = false;
    std::atomic<int> numThreads = 0;
    ActionQueue actionList;
    ActionQueue delayedActionList;
};

// Never freed: a worker may still be running when the world and the program's statics are gone.
SharedState& Shared() {
    static auto* const state = new SharedState;
    return *state;
}

// False when the loom is closed, before or during the wait.
bool TakeWorkerSlot() {
    while (Shared().initialized) {
        int running = Shared().numThreads;
        if (running >= Loom::maxThreads) {
            // The exchange succeeds only if the count is still the one just read. Two threads that
            // both see 7 therefore cannot both start; the loser goes round again and checks the
            // flag and the limit anew.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else if (Shared().numThreads.compare_exchange_weak(running, running + 1)) {
            return true;
        }
    }
    return false;
}

void RunAction(const Loom::Action& action) {
    try {
        action();
    } catch (...) {
        Logger::Log("Loom dropped the exception of a worker");
    }
    // Reached after an exception too, since the catch swallows it; otherwise the slot would be
    // lost for good.
    --Shared().numThreads;
}

}  // namespace

void Loom::QueueOnMainThread(Action action, float time) {
    if (!Shared().initialized) return;
    if (time == 0) {
        // Stored with time 0 and run by RunDue(0), so everything in this list is due in the next
        // frame, whatever the game clock says.
        Shared().actionList.Push(std::move(action), 0);
    } else {
        Shared().delayedActionList.Push(std::move(action), engine::Clock::GameTime() + time);
    }
}

void Loom::RunAsync(Action action) {
    if (!TakeWorkerSlot()) return Logger::Log("Loom is not inited !");
    engine::ThreadPool::Run([action = std::move(action)] { RunAction(action); });
}

void Loom::Clear() {
    Shared().initialized = false;
    isInited = false;
    instance = nullptr;
}

void Loom::OnStart() {
    BecomeReady();
    Shared().initialized = true;
    UILoading::UpdateUI(0.35f);
}

void Loom::OnFrame() {
    Shared().actionList.RunDue(0);
    Shared().delayedActionList.RunDue(engine::Clock::GameTime());
}

}  // namespace game
