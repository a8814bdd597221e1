#pragma once

#include "game/core/app/manager.h"
#include "game/core/app/task_pool.h"

namespace game {

// Runs the game's delays and repeats. Time tasks go by real time, so pausing a stage does not hold them, and
// they outlive scene loads: bind a task to its owner, and remove a repeating one when the owner goes.
//
//     checkId = TimeManager::RunEveryTime(0.2f, engine::Bind(this, &Weapon::CheckAim));
//
// The id 0 means that nothing was scheduled, because the scheduler has not started; removing it is harmless.
class TimeManager : public Manager<TimeManager> {
public:
    using TaskType = TaskPool::TaskType;

    static int RunAfterTime(float timeAfter, Callback taskFunc, std::any args = {});
    // Each interval counts from the last run, so a repeat drifts later and never catches up.
    static int RunEveryTime(float deltaTime, Callback taskFunc, std::any args = {});
    static void RemoveTimeTask(int taskId);

    static void RunAfterFrame(int frameCnt, Callback taskFunc, std::any args = {});
    static int RunEveryFrame(int frameCnt, Callback taskFunc, std::any args = {});
    static void RemoveFrameTask(int taskId);

    // The tasks of both kinds that are waiting.
    static std::size_t TaskCount();

    // A server's clock in seconds, which runs on with real time once it is set.
    static void SetServerTime(int serTime);
    static int GetServerTime();

    TimeManager();
    void OnStart() override;

private:
    engine::Routine ProcessTasks();

    static inline int serverTime = 0;
    static inline float lastUpdateTime = 0;

    TaskPool timeTaskPool;
    TaskPool frameTaskPool;
};

}  // namespace game
