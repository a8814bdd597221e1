#pragma once

#include "engine/ui/events/pointer_handler.h"
#include "game/core/app/callback.h"

namespace game {

// Hands the pointer events of its node to the handlers that UIEventManager has stored in it.
class UIEventSender : public engine::PointerHandler {
public:
    using Event = engine::PointerEvent;

    // Without a drag handler, a drag goes on to the list that the node lies in.
    bool TakesDrags() const override { return static_cast<bool>(onDrag.callback); }

    void OnPointerDown(const Event&) override { CallEventHandler(onPointerDown); }
    void OnPointerUp(const Event&) override { CallEventHandler(onPointerUp); }
    void OnPointerExit(const Event&) override { CallEventHandler(onPointerExit); }
    void OnDrag(const Event&) override { CallEventHandler(onDrag); }

    static void CallEventHandler(const BoundCallback& handler) {
        CallGuarded(handler.callback, handler.args);
    }

    BoundCallback onPointerDown;
    BoundCallback onPointerUp;
    BoundCallback onPointerExit;
    BoundCallback onDrag;
};

// A node may carry one sender of each of these two kinds, so that its drag handlers leave the others alone.
class UiDragEventSender : public UIEventSender {};

class UIPointerEventSender : public UIEventSender {
public:
    void OnPointerEnter(const Event&) override { CallEventHandler(onPointerEnter); }
    void OnPointerClick(const Event&) override { CallEventHandler(onClick); }

    BoundCallback onPointerEnter;
    BoundCallback onClick;
};

}  // namespace game
