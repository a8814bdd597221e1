#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace game {

// Something that a device reported.
struct HardwareEvent {
    int eventType = 0;  // a HardwareEventType
    std::any eventParams{};
    std::any target{};  // set when it is dispatched
};

// A handler is shared, so that whoever added it can name it again to remove it.
using HardwareEventHandler = std::shared_ptr<std::function<void(const HardwareEvent&)>>;

// The handlers of one type of event.
struct HardwareEventListener {
    void Excute(const HardwareEvent& evt) const;

    std::vector<HardwareEventHandler> OnEvent;
};

// Passes each hardware event to the handlers that were added for its type, in the order of their adding.
class HardwareEventDispatcher {
public:
    void addEventListener(int eventType, HardwareEventHandler handler);
    void removeEventListener(int eventType, const HardwareEventHandler& handler);
    void dispatchEvent(HardwareEvent& evt, std::any target) const;

    // Stays true when the type's last handler has been removed.
    bool hasListener(int eventType) const { return eventListenerDict.contains(eventType); }

private:
    std::map<int, HardwareEventListener> eventListenerDict;
};

// The dispatcher that the whole game shares.
struct HardwareObjectEventDispatcher {
    static inline HardwareEventDispatcher dispatcher;
};

}  // namespace game
