/*
 * Holds each routine beside its owner, polls its wait, and resumes it where it left off; a routine
 * that ends or is stopped loses its owner and stays listed until FreeEnded.
 */
#include "engine/scene/routine_runner.h"

#include "engine/scene/clock.h"

namespace engine {

void RoutineRunner::Start(Component& owner, Routine routine) {
    running.push_back({owner, std::move(routine)});
    Resume(running.back());
}

void RoutineRunner::Stop(const Component& owner) {
    for (Running& entry : running) {
        if (entry.owner.Get() == &owner) entry.owner = nullptr;
    }
}

void RoutineRunner::FreeEnded() {
    running.remove_if([](const Running& entry) { return !entry.owner; });
}

void RoutineRunner::ResumeDue(bool atEndOfFrame) {
    auto entry = running.begin();
    // The count is taken first, so routines started by a resumed one are left for a later pass.
    for (std::size_t left = running.size(); left > 0; --left, ++entry) {
        const Routine::Waiting& waiting = entry->routine.handle.promise().ownWaiting;
        if (!entry->owner || waiting.forEndOfFrame != atEndOfFrame) continue;
        if (!atEndOfFrame && waiting.sinceFrame == Clock::FrameCount()) continue;
        Guard([&] {
            if (waiting.isOver()) Resume(*entry);
        });
    }
}

void RoutineRunner::Resume(Running& entry) {
    entry.routine.handle.promise().ownWaiting.next.resume();
    if (!entry.routine.handle.done()) return;
    // Cleared before await_resume rethrows, so a routine that failed counts as ended too.
    entry.owner = nullptr;
    Guard([&] { entry.routine.await_resume(); });
}

}  // namespace engine
