/*
 * Schedules callbacks on two task pools, one clocked in real seconds and one in frames, and keeps
 * a server clock beside them. The routine that OnStart launches runs both pools once per frame,
 * while the static functions only add and remove tasks. The server clock is static and works
 * without an instance.
 */
#include "game/core/app/time_manager.h"

#include "engine/scene/clock.h"
#include "game/core/helpers/numbers.h"
#include "game/core/overlays/ui_loading.h"

namespace game {
namespace {

// The first ids are 1001 and 10001. The ranges can meet after some 9000 time tasks, so an id has
// to go to the remove function of its own kind.
constexpr int timeIdBase = 1000;
constexpr int frameIdBase = 10000;

}  // namespace

TimeManager::TimeManager()
    : timeTaskPool([] { return static_cast<double>(engine::Clock::RealTime()); }, timeIdBase),
      frameTaskPool([] { return static_cast<double>(engine::Clock::FrameCount()); }, frameIdBase) {}

void TimeManager::OnStart() {
    BecomeReady();
    StartRoutine(ProcessTasks());
    UILoading::UpdateUI(0.35f);
}

engine::Routine TimeManager::ProcessTasks() {
    while (true) {
        // Frame tasks go first, so a time task without delay that one of them adds still runs in
        // this pass.
        frameTaskPool.RunDue();
        timeTaskPool.RunDue();
        co_await engine::NextFrame();
    }
}

int TimeManager::RunAfterTime(float timeAfter, Callback taskFunc, std::any args) {
    if (!instance) return 0;
    return instance->timeTaskPool.Add(TaskType::Once, timeAfter, std::move(taskFunc), std::move(args));
}

int TimeManager::RunEveryTime(float deltaTime, Callback taskFunc, std::any args) {
    if (!instance) return 0;
    return instance->timeTaskPool.Add(TaskType::Loop, deltaTime, std::move(taskFunc), std::move(args));
}

void TimeManager::RemoveTimeTask(int taskId) {
    if (instance) instance->timeTaskPool.Remove(taskId);
}

// Gives no id, so the caller cannot cancel it. Called in frame 100 with 3, it is due in frame 103.
void TimeManager::RunAfterFrame(int frameCnt, Callback taskFunc, std::any args) {
    if (instance) instance->frameTaskPool.Add(TaskType::Once, frameCnt, std::move(taskFunc), std::move(args));
}

int TimeManager::RunEveryFrame(int frameCnt, Callback taskFunc, std::any args) {
    if (!instance) return 0;
    return instance->frameTaskPool.Add(TaskType::Loop, frameCnt, std::move(taskFunc), std::move(args));
}

void TimeManager::RemoveFrameTask(int taskId) {
    if (instance) instance->frameTaskPool.Remove(taskId);
}

std::size_t TimeManager::TaskCount() {
    return instance ? instance->timeTaskPool.Size() + instance->frameTaskPool.Size() : 0;
}

void TimeManager::SetServerTime(int serTime) {
    serverTime = serTime;
    lastUpdateTime = engine::Clock::RealTime();
}

int TimeManager::GetServerTime() {
    // Set to 500 at real time 20.0, it reads 508 at 27.6, since the elapsed 7.6 seconds are
    // rounded. Until it is set, it gives the rounded real time.
    return serverTime + RoundToInt(engine::Clock::RealTime() - lastUpdateTime);
}

}  // namespace game
