#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

// The mouse or one finger, at the moment something happens to it. Positions are screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};  // since the last frame
    Vec2 pressPosition{0};
    float wheelNotches = 0;  // positive away from the player

    // The pointer in the coordinates of a node on a canvas.
    std::optional<Vec2> PositionIn(const Node& node) const;
};

// A component that hears of the pointer. Entering and leaving are told to the node under the pointer and all
// its ancestors. A press, a drag or a turn of the wheel goes to the nearest of them with a handler that takes
// it, so a list can be dragged by its buttons. Any of these functions may destroy anything.
class PointerHandler : public Component {
public:
    virtual bool TakesPresses() const { return true; }
    virtual bool TakesDrags() const { return false; }
    virtual bool TakesWheel() const { return false; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    // A click is a press and a release on the same node. When another node's drag takes the pointer over, the
    // pressed one gets its release at once and no click.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    virtual void OnWheel(const PointerEvent&) {}

    // The node pressed last has the focus, until a press elsewhere. The Enter key submits it.
    virtual void OnSubmit() {}
    virtual void OnFocusLost() {}
};

}  // namespace engine
