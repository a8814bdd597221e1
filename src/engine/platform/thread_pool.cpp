/*
 * Feeds a queue of jobs to detached workers, which are started on demand and then wait for more.
 * One mutex guards the queue and its counters, and one condition variable announces both new jobs
 * and departing workers. When the pool is destroyed, workers finish what is queued before they
 * leave, as far as the patience at exit allows.
 */
#include "engine/platform/thread_pool.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/scene/log.h"

namespace engine {
namespace {

// How long the exiting program waits for jobs to end before it leaves them behind.
constexpr std::chrono::seconds exitPatience{2};

// Shared with the workers, so that it outlives one that is left behind.
struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    size_t workers = 0;
    size_t busyWorkers = 0;
    bool closing = false;
};

void Work(Queue& queue) {
    std::unique_lock lock(queue.mutex);
    while (true) {
        queue.changed.wait(lock, [&] { return queue.closing || !queue.jobs.empty(); });
        // An empty queue gets past the wait only when the pool is closing.
        if (queue.jobs.empty()) break;
        auto job = std::move(queue.jobs.front());
        queue.jobs.pop_front();
        ++queue.busyWorkers;
        lock.unlock();
        Guard(job);
        // Destroys what the job captured while the lock is still open, since a destructor there
        // might add a job and would otherwise deadlock.
        job = nullptr;
        lock.lock();
        --queue.busyWorkers;
    }
    --queue.workers;
    queue.changed.notify_all();
}

class Pool {
public:
    ~Pool() {
        std::unique_lock lock(queue->mutex);
        queue->closing = true;
        queue->changed.notify_all();
        queue->changed.wait_for(lock, exitPatience, [&] { return queue->workers == 0; });
    }

    void Add(std::function<void()> job) {
        const std::lock_guard lock(queue->mutex);
        queue->jobs.push_back(std::move(job));
        // Counts a worker for each running and each waiting job. With 2 workers, both busy, a new
        // job gives 2 < 2 + 1 and starts a third; with one of them idle, 2 < 1 + 1 is false and
        // the idle one takes it.
        if (queue->workers < queue->busyWorkers + queue->jobs.size()) {
            std::thread([shared = queue] { Work(*shared); }).detach();
            ++queue->workers;
        }
        queue->changed.notify_one();
    }

private:
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
};

}  // namespace

void ThreadPool::Run(std::function<void()> job) {
    static Pool pool;
    pool.Add(std::move(job));
}

}  // namespace engine
