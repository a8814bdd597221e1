/*
 * Searches a tree from the front: later children before earlier ones and children before their
 * parent, so the first hit is the answer. A hidden node, a group that lets the pointer through or
 * a mask that misses the point rules out its whole subtree.
 */
#include "engine/ui/canvas/hit_test.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/node_parts.h"
#include "engine/ui/canvas/placement.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {

struct Search {
    const Mat4& worldToScreen;
    Vec2 point;

    bool Covers(const Node& node) const {
        const Placement toScreen = Placement::Flatten(worldToScreen * node.WorldMatrix());
        // A flat placement has no inverse, so it is ruled out before the point is taken back into
        // the node's plane.
        return !toScreen.IsFlat() && Rect::AreaOf(&node).Contains(toScreen.Inverse().Apply(point));
    }

    static bool TakesPointer(const NodeParts& parts, bool withinHandler) {
        if (!parts.graphic) return parts.handler && parts.rect;
        // A graphic with no setting of its own follows whether the node or an ancestor has a
        // handler.
        return parts.graphic->BlocksPointer().value_or(withinHandler);
    }

    Node* Topmost(Node& node, bool withinHandler) const {
        if (!node.IsShown()) return nullptr;
        const NodeParts parts(node);
        if (parts.group && !parts.group->BlocksPointer()) return nullptr;
        if (parts.mask && !Covers(node)) return nullptr;

        withinHandler |= parts.handler != nullptr;
        const auto& children = node.ChildList();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (Node* hit = Topmost(**child, withinHandler)) return hit;
        }
        return TakesPointer(parts, withinHandler) && Covers(node) ? &node : nullptr;
    }
};

}  // namespace

Node* HitTest(Node& root, const Mat4& worldToScreen, Vec2 point) {
    return Search{worldToScreen, point}.Topmost(root, false);
}

}  // namespace engine
