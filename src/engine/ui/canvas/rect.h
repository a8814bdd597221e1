#pragma once

#include "engine/scene/node.h"
#include "engine/ui/canvas/area.h"

namespace engine {

// Gives a node a rectangle, fastened to its parent's by anchors. The node's position is the rectangle's
// pivot, so the anchored, local and world positions are three views of one thing, and any of them may be set.
// A node without a Rect passes its parent's rectangle on to its children.
//
//     <Rect anchor="top-left" at="20,-20" size="200,44"/>
//     <Rect anchor="fill" margin="16,8"/>
//     <Rect anchor="fill-top" height="60" margin="24"/>
//
//     anchor   center (the default), left, top-right ...; fill, fill-x, fill-y, fill-top ...; or fractions
//     pivot    the same words or fractions; by default it lies where the anchor does
//     at       from the anchor to the pivot; x right, y up
//     size     or width and height; a side not given is the sprite's. Along a filled side it is added on.
//     margin   kept from the parent's edges: all, "x,y" or "left,top,right,bottom"
//
// A graphic without a Rect gets one: that of its sprite if that is not nine-sliced, else one that fills.
class Rect : public Component {
public:
    // The rectangle that the children of `node` are anchored to, in that node's coordinates.
    static Area AreaOf(const Node* node);

    // In the node's own coordinates.
    const Area& GetArea() const { return area; }
    Vec2 Size() const { return area.Size(); }
    void SetSize(Vec2 size);

    // The size beyond the span of the anchors: the size itself unless they are apart.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Fractions of the parent's rectangle. Changing them, or the pivot, keeps the anchored position.
    const Area& Anchors() const { return anchors; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    // Covers the parent's rectangle from now on, less the margin.
    void FillParent(const Insets& margin = {});
    // Takes a fixed size and leaves the anchors together at `spot`, which is also the pivot.
    void Pin(Vec2 spot, Vec2 position, Vec2 size);

    void Load(const Properties& properties) override;
    void SetAnimated(std::string_view property, const Vec4& value) override;  // "at", "size"
    void OnAttached() override;
    void OnParentChanged(bool keptWorldPose) override;

private:
    Vec2 MarginOffset(const Insets& margin) const;
    void TakeMissingSizeFromGraphic();
    void FollowParent();
    static void PassOn(const Node& node);

    Area anchors{Vec2(0), Vec2(1)};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
    glm::bvec2 sizeIsMissing{false};
    bool isImplied = true;  // not from a template's element, and not yet attached

    Vec2 anchorPoint{0};  // in the parent's coordinates: where the anchored position counts from
    Area area;
};

}  // namespace engine
