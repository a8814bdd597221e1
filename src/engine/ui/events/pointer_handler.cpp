/*
 * Asks the node's canvas to convert the screen position; a node without a canvas yields nothing.
 */
#include "engine/ui/events/pointer_handler.h"

#include "engine/ui/canvas/canvas.h"

namespace engine {

std::optional<Vec2> PointerEvent::PositionIn(const Node& node) const {
    const Ref<Canvas> canvas = Canvas::Of(node);
    return canvas ? canvas->ScreenToLocal(node, position) : std::nullopt;
}

}  // namespace engine
