#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

// Anything a Ref can point at: nodes, components, and plain objects that hand out callbacks.
class Object {
public:
    virtual ~Object() { EndLife(); }
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return *life; }

protected:
    Object() = default;
    Object(const Object&) {}  // a copy has a life of its own

    void EndLife() { *life = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> life = std::make_shared<bool>(true);
};

// Thrown by the use of an object that is not there.
class MissingObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowMissingRef(const char* signature, bool destroyed);

// A weak handle. It tests false from the moment its target is destroyed, and using it then throws
// MissingObject. It may be copied on any thread, but only the main thread looks through it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), life(object ? static_cast<const Object*>(object)->life : nullptr) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : target(other.Get()), life(other.life) {}

    explicit operator bool() const { return life && *life; }

    // Null when the target is gone. Never store the pointer.
    T* Get() const { return *this ? target : nullptr; }

    T& operator*() const {
        if (!*this) ThrowMissingRef(__PRETTY_FUNCTION__, life != nullptr);
        return *target;
    }
    T* operator->() const { return &**this; }

    // Empty when the target is not a `Derived`.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    // All empty and dead handles are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class Other>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const bool> life;
};

// Makes a callback that does nothing once `owner` is gone; the only way to keep `this` for later.
//
//     Bind(this, &Panel::Close)           a member function
//     Bind(this, &Panel::Select, index)   with leading arguments
//     Bind(this, [this] { Close(); })     any other callable
//
// The callback's own arguments are passed on if the function takes them, and dropped if it takes none.
template <class Owner, class Function, class... Leading>
auto Bind(Owner* owner, Function function, Leading... leading) {
    return [ref = Ref<Owner>(owner), function = std::move(function),
            ... leading = std::move(leading)](auto&&... arguments) {
        const auto call = [&](auto&&... first) {
            if constexpr (std::is_invocable_v<const Function&, decltype(first)..., decltype(arguments)...>) {
                std::invoke(function, first..., std::forward<decltype(arguments)>(arguments)...);
            } else {
                std::invoke(function, first...);
            }
        };
        Owner* target = ref.Get();
        if (!target) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            call(target, leading...);
        } else {
            call(leading...);
        }
    };
}

}  // namespace engine
