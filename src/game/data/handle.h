#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace game {

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

// Shares a table row or a profile record that may be missing. An empty handle tests false and throws when it
// is used, so a dangling id in the content ends one step with a log entry instead of crashing the game.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::shared_ptr<T> target) : target(std::move(target)) {}

    template <class Other>
    requires std::same_as<T, const Other> Handle(Handle<Other> other) : target(std::move(other.target)) {}

    // A handle to a new object of its own.
    static Handle Of(T value) { return Handle(std::make_shared<T>(std::move(value))); }

    // A handle to something inside the target, which keeps the whole target alive.
    template <class Member>
    Handle<Member> Inner(Member* member) const {
        return Handle<Member>(std::shared_ptr<Member>(target, member));
    }

    explicit operator bool() const { return target != nullptr; }
    bool operator==(const Handle&) const = default;

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!target) ThrowEmptyHandle(typeid(Handle));
        return *target;
    }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<T> target;
};

// A read-only row of a config table.
template <class Item>
using Row = Handle<const Item>;

}  // namespace game
