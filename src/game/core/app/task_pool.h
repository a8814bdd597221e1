#pragma once

#include <memory>
#include <vector>

#include "game/core/app/callback.h"

namespace game {

// The tasks that wait on one clock, which may count seconds or frames. Tasks that are due together run in
// the order they were added, and may add and remove tasks.
class TaskPool {
public:
    enum class TaskType { Loop = -1, Once = 0 };
    using Clock = double (*)();

    // Ids count up from `lastId` and are never used twice.
    TaskPool(Clock now, int lastId) : now(now), lastId(lastId) {}

    int Add(TaskType type, double wait, Callback taskFunc, std::any args);
    void Remove(int taskId);
    void RunDue();
    std::size_t Size() const { return tasks.size(); }

private:
    struct Task {
        int taskId;
        TaskType type;
        double due;
        double interval;
        Callback taskFunc;
        std::any args;
    };

    Clock now;
    int lastId;
    std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace game
