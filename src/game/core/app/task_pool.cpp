#include "game/core/app/task_pool.h"

#include <exception>

#include "engine/scene/log.h"

namespace game {

int TaskPool::Add(TaskType type, double wait, Callback taskFunc, std::any args) {
    tasks.push_back(std::make_shared<Task>(
        Task{++lastId, type, now() + wait, wait, std::move(taskFunc), std::move(args)}));
    return lastId;
}

void TaskPool::Remove(int taskId) {
    std::erase_if(tasks, [taskId](const auto& task) { return task->taskId == taskId; });
}

void TaskPool::RunDue() {
    if (tasks.empty()) return;
    const double snapshot = now();
    std::vector<int> finished;
    std::vector<std::exception_ptr> failures;

    // By position, since the list may change; a task that a removal moves past us waits for the next pass.
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->due > snapshot) continue;
        const std::shared_ptr<Task> task = tasks[i];  // outlives its own removal
        if (task->type == TaskType::Loop) {
            task->due = now() + task->interval;
        } else {
            finished.push_back(task->taskId);
        }
        try {
            task->taskFunc(task->args);
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }

    for (const int taskId : finished) Remove(taskId);
    for (const auto& failure : failures) engine::Guard([&] { std::rethrow_exception(failure); });
}

}  // namespace game
