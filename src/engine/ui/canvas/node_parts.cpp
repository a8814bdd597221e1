/*
 * Sorts a node's components into typed slots in one pass, where the first that fits a slot keeps
 * it.
 */
#include "engine/ui/canvas/node_parts.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/mask.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/events/pointer_handler.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/outline.h"

namespace engine {
namespace {

template <class T>
bool Take(Component& component, T*& part) {
    if (part) return false;
    part = dynamic_cast<T*>(&component);
    return part != nullptr;
}

}  // namespace

NodeParts::NodeParts(const Node& node) {
    const auto takeFirstThatFits = [](Component& component, auto*&... parts) {
        // The fold stops at the first slot that accepts, so one component fills one slot at most.
        return (Take(component, parts) || ...);
    };
    for (const auto& component : node.ComponentList()) {
        // The Rect is tried before the running test, so a disabled one still counts.
        if (!component->IsAlive() || Take(*component, rect) || !component->IsRunning()) continue;
        takeFirstThatFits(*component, graphic, handler, group, outline, mask, renderer);
    }
}

}  // namespace engine
