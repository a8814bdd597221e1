#pragma once

#include <vector>

#include "engine/ui/canvas/rect.h"

namespace engine {

// Places the active children of its node that have a Rect. It does so late in each frame, but moves them only
// when the arrangement has changed, so they can be animated in between. All kinds read:
//
//     spacing   between children
//     padding   inside the node's edges: all, "x,y" or "left,top,right,bottom"
//     align     where the children sit when there is room to spare: top-left (the default), center ...
//     fit       "true" makes the node just as long as its children need, as the content of a scroll view is
class Layout : public Component {
public:
    // Brings every layout of a tree up to date now, the innermost first.
    static void Settle(Node& node);

    void Load(const Properties& properties) override;
    void OnAttached() override { GetNode().GetOrAdd<Rect>(); }
    void OnLateFrame() override { Arrange(); }

protected:
    // The place of one child in a block whose top left corner is the origin.
    struct Cell {
        Ref<Rect> rect;
        Area area;

        bool operator==(const Cell&) const = default;
    };

    virtual std::vector<Cell> Place(const std::vector<Rect*>& children, Vec2 room) const = 0;
    // The side that grows as children are added: 0 for x, 1 for y.
    virtual int GrowingAxis() const = 0;

    Vec2 spacing{0};
    Vec2 alignment{0, 1};

private:
    void Arrange();
    std::vector<Rect*> ActiveChildren() const;

    Insets padding;
    bool fit = false;
    std::vector<Cell> arranged;
};

}  // namespace engine
