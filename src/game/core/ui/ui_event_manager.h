#pragma once

#include "engine/scene/node.h"
#include "game/core/app/callback.h"

namespace game {

using EventDelegate = Callback;

// Binds handlers to the clicks, presses and drags on a UI node. A node has one handler for each event: a
// later registration replaces the earlier one, and an empty handler clears it.
class UIEventManager {
public:
    using NodeRef = engine::Ref<engine::Node>;

    // Also removes the node's own Button, with its listeners and its looks.
    static void RegisterClickEvent(const NodeRef& go, EventDelegate evtHandler, std::any args = {});

    static void RegisterPointerUpDownEvent(const NodeRef& go, EventDelegate upHandler, std::any upArgs,
                                           EventDelegate downHandler, std::any downArgs = {});
    static void RegisterPointerEnterEvent(const NodeRef& go, EventDelegate evtHandler, std::any args = {});
    static void RegisterPointerExitEvent(const NodeRef& go, EventDelegate evtHandler, std::any args = {});

    static void RegisterDragEvent(const NodeRef& go, EventDelegate pointExitHandler, std::any exitArgs,
                                  EventDelegate pointDownHandler, std::any downArgs,
                                  EventDelegate pointUpHandler, std::any upArgs, EventDelegate dragHandler,
                                  std::any dragArgs = {});
};

}  // namespace game
