#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A function that waits across frames. Component::StartRoutine runs it up to its first wait at once; it
// ends when that component is destroyed or its node is hidden, so `this` is valid after every wait.
//
//     Routine Blink(int times) {
//         co_await Seconds(0.5f);
//         co_await OtherRoutine();
//     }
//
// A routine outlives the call that made it: take arguments by value, and never make one from a lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the outermost routine of a chain is waiting for, and where it goes on afterwards.
    struct Waiting {
        std::function<bool()> isOver;
        bool forEndOfFrame = false;
        std::int64_t sinceFrame = 0;
        std::coroutine_handle<> next;
    };

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Waiting ownWaiting;
        Waiting* waiting = &ownWaiting;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle);

    Handle handle;
};

// Something a routine can `co_await`. Except for EndOfFrame and waiting for what has already finished, a
// wait is never over in the frame it began in.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    explicit Wait(std::function<bool()> isOver, bool forEndOfFrame = false, bool isOverAlready = false)
        : isOver(std::move(isOver)), forEndOfFrame(forEndOfFrame), isOverAlready(isOverAlready) {}

    bool await_ready() const noexcept { return isOverAlready; }
    void await_suspend(Routine::Handle routine);

private:
    std::function<bool()> isOver;
    bool forEndOfFrame;
    bool isOverAlready;
};

Wait NextFrame();

// On game time.
Wait Seconds(float seconds);

// After the frame is drawn.
Wait EndOfFrame();

// Until a load or request, anything with `IsDone()`, has finished.
template <class Pending>
Wait Finished(std::shared_ptr<Pending> pending) {
    const bool isDone = pending->IsDone();
    return Wait([pending = std::move(pending)] { return pending->IsDone(); }, false, isDone);
}

}  // namespace engine
