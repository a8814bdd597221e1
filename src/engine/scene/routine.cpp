/*
 * Links coroutines into chains: awaiting a routine makes the awaiter its caller and starts it, its
 * end resumes that caller, and a Wait anywhere in the chain is recorded in the outermost routine's
 * Waiting.
 */
#include "engine/scene/routine.h"

#include "engine/scene/clock.h"

namespace engine {

Routine::Routine(Handle handle) : handle(handle) {
    handle.promise().ownWaiting.next = handle;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    handle.promise().caller = caller;
    // Copies a pointer, so at any depth the innermost Wait still fills the one slot the runner
    // polls.
    handle.promise().waiting = caller.promise().waiting;
    return handle;
}

void Routine::await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) {
    *routine.promise().waiting = {std::move(isOver), forEndOfFrame, Clock::FrameCount(), routine};
}

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait Seconds(float seconds) {
    return Wait([end = Clock::GameTime() + seconds] { return Clock::GameTime() >= end; });
}

Wait EndOfFrame() {
    return Wait([] { return true; }, true);
}

}  // namespace engine
