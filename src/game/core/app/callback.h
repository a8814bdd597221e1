#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <utility>

namespace game {

// What the scheduler, the UI events and the message box call back. Each of them also takes an opaque
// argument to hand over; a function that has no use for it simply takes no parameter.
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && (std::invocable<Function&, const std::any&> ||
                                                   std::invocable<Function&>)) Callback(Function function) {
        if constexpr (std::invocable<Function&, const std::any&>) {
            call = std::move(function);
        } else if (std::function<void()> plain = std::move(function)) {
            call = [plain](const std::any&) { plain(); };
        }
    }

    explicit operator bool() const { return call != nullptr; }

    // An empty callback does nothing.
    void operator()(const std::any& args = {}) const {
        if (call) call(args);
    }

private:
    std::function<void(const std::any&)> call;
};

// A callback together with its argument.
struct BoundCallback {
    Callback callback;
    std::any args;
};

// Logs whatever the callback throws. It runs on copies, so it may replace or destroy the originals.
void CallGuarded(Callback callback, std::any args = {});

}  // namespace game
