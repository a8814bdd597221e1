#pragma once

#include <functional>

namespace engine {

// Runs work off the main thread. A job may block for as long as it likes, on a socket for instance:
// the pool grows when every worker is busy, so no job ever waits behind another.
class ThreadPool {
public:
    // Any thread may call. What the job throws is logged.
    static void Run(std::function<void()> job);
};

}  // namespace engine
