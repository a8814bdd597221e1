#pragma once

#include <functional>

#include "game/core/app/manager.h"

namespace game {

// The bridge between the main thread, where all game logic runs, and other threads. Any thread may queue
// an action for the main thread or start one on a worker. Before it starts and after Clear both do nothing.
class Loom : public Manager<Loom> {
public:
    using Action = std::function<void()>;

    static constexpr int maxThreads = 8;

    // Runs in the next frame, or after `time` seconds of game time. An action that throws takes the rest
    // of that frame's batch with it.
    static void QueueOnMainThread(Action action, float time = 0);

    // Blocks while `maxThreads` actions are running. What the action throws is dropped.
    static void RunAsync(Action action);

    // Stops taking work; actions that are running go on.
    static void Clear();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override { Clear(); }
    void OnQuit() override { Clear(); }
};

}  // namespace game
