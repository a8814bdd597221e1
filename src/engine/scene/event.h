#pragma once

#include <functional>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/ref.h"

namespace engine {

// A list of listeners, called in the order they were added, each inside the guard. Listeners may add and
// remove listeners, or destroy the event's owner. A copy starts with no listeners.
template <class... Arguments>
class Event {
public:
    using Listener = std::function<void(Arguments...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    void Add(Listener listener) { entries.push_back({false, nullptr, std::move(listener)}); }

    // Listens for as long as `owner` lives; the arguments are those of Bind.
    template <class Owner, class Function, class... Leading>
    void Add(Owner* owner, Function function, Leading... leading) {
        std::erase_if(entries, [](const Entry& entry) { return entry.owned && !entry.owner; });
        entries.push_back({true, owner, Bind(owner, std::move(function), std::move(leading)...)});
    }

    // Removes every listener that `owner` added.
    void Remove(const Object* owner) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.owned && entry.owner.Get() == owner; });
    }

    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }

    void Raise(Arguments... arguments) const {
        for (const Entry& entry : std::vector(entries)) Guard([&] { entry.listener(arguments...); });
    }

    // As Raise, but a listener that throws is the last to be called.
    void RaiseUntilFailure(Arguments... arguments) const {
        Guard([&] {
            for (const Entry& entry : std::vector(entries)) entry.listener(arguments...);
        });
    }

private:
    struct Entry {
        bool owned;
        Ref<const Object> owner;
        Listener listener;
    };

    std::vector<Entry> entries;
};

}  // namespace engine
