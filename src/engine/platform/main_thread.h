#pragma once

#include <functional>

namespace engine {

// The way back from other threads: what is posted here runs on the main thread, in order, when the
// next frame begins.
class MainThread {
public:
    // Any thread may post.
    static void Post(std::function<void()> action);

    // Runs what has been posted so far. Whatever that posts waits for the next call.
    static void RunPosted();
};

}  // namespace engine
