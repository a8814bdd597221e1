/*
 * Files shared handlers under their event type and runs them synchronously, so a dispatch returns
 * only after the last handler has.
 */
#include "game/flight/input/hardware_event_dispatcher.h"

#include <algorithm>

namespace game {

void HardwareEventListener::Excute(const HardwareEvent& evt) const {
    // On a copy, since a handler may add and remove handlers.
    for (const HardwareEventHandler& handler : std::vector(OnEvent)) (*handler)(evt);
}

void HardwareEventDispatcher::addEventListener(int eventType, HardwareEventHandler handler) {
    // The lookup creates the entry even when the handler is null, so hasListener answers true from
    // then on.
    HardwareEventListener& listener = eventListenerDict[eventType];
    if (handler) listener.OnEvent.push_back(std::move(handler));
}

void HardwareEventDispatcher::removeEventListener(int eventType, const HardwareEventHandler& handler) {
    if (!hasListener(eventType)) return;
    auto& handlers = eventListenerDict.at(eventType).OnEvent;
    // Handlers match by shared pointer, and the search runs from the back: with A, B, A added,
    // removing A leaves A, B.
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend()) handlers.erase(std::prev(last.base()));
}

void HardwareEventDispatcher::dispatchEvent(HardwareEvent& evt, std::any target) const {
    if (!hasListener(evt.eventType)) return;
    evt.target = std::move(target);
    eventListenerDict.at(evt.eventType).Excute(evt);
}

}  // namespace game
