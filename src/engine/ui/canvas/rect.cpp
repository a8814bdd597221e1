/*
 * Keeps a node's rectangle in step with its parent's. Load only records what the template says,
 * and attaching then fills in missing sizes and calls FollowParent, which works out the anchor
 * point and the area. The setters for size, anchors and pivot end there too, and a changed area is
 * handed on down the tree.
 */
#include "engine/ui/canvas/rect.h"

#include <utility>

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"
#include "engine/ui/canvas/attributes.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {

const ComponentType<Rect> rectType("Rect");

const Vec2 centre(0.5f);

}  // namespace

Area Rect::AreaOf(const Node* node) {
    for (; node; node = node->ParentPointer()) {
        if (const Rect* rect = node->Pointer<Rect>()) return rect->area;
    }
    return {};
}

void Rect::Load(const Properties& properties) {
    isImplied = false;
    anchors = {centre, centre};
    ReadAnchors(properties, "anchor", anchors);
    // Anchors from (0, 1) to (1, 1) give the pivot (0.5, 1): the centre along x, where they are
    // apart, and the anchor itself along y.
    pivot = glm::mix(centre, anchors.min, glm::equal(anchors.min, anchors.max));
    ReadSpot(properties, "pivot", pivot);

    const bool hasSize = properties.Read("size", sizeDelta);
    const glm::bvec2 hasSide(properties.Read("width", sizeDelta.x), properties.Read("height", sizeDelta.y));
    Insets margin;
    ReadInsets(properties, "margin", margin);
    for (const int axis : {0, 1}) {
        const bool fills = anchors.min[axis] != anchors.max[axis];
        // Margins of 16 on both sides make this -32, so the rectangle is 168 wide in a parent of
        // 200.
        if (fills) sizeDelta[axis] -= margin.Total()[axis];
        sizeIsMissing[axis] = !fills && !hasSize && !hasSide[axis];
    }

    // A template's node stands at its parent's origin; attaching moves it by how far the anchor point moves.
    anchorPoint = -(properties.Get<Vec2>("at", Vec2(0)) + MarginOffset(margin));
}

Vec2 Rect::MarginOffset(const Insets& margin) const {
    // With 20 on the low side, 0 on the high one and the pivot at 0.5, the offset is 20 - 20 * 0.5
    // = 10, the middle of the remaining room.
    return margin.Low() - margin.Total() * pivot;
}

void Rect::OnAttached() {
    TakeMissingSizeFromGraphic();
    FollowParent();
}

void Rect::TakeMissingSizeFromGraphic() {
    const Graphic* graphic = GetNode().Pointer<Graphic>();
    // The exchange stands first so that the flag is cleared even when there is no graphic.
    if (std::exchange(isImplied, false) && graphic && !graphic->Stretches()) {
        anchors = {centre, centre};
        sizeIsMissing = glm::bvec2(true);
    }
    if (graphic) {
        const Vec2 native = graphic->NativeSize();
        // With one side given, a picture keeps its proportions.
        const int given = sizeIsMissing.x ? 1 : 0;
        // For a native size of 200 by 50 and a given width of 100, native * 100 / 200 is (100,
        // 25), of which only the missing height is taken.
        const bool scales = !graphic->Stretches() && !sizeIsMissing[given] && anchors.min == anchors.max;
        sizeDelta =
            glm::mix(sizeDelta, scales ? native * sizeDelta[given] / native[given] : native, sizeIsMissing);
    }
    sizeIsMissing = glm::bvec2(false);
}

void Rect::OnParentChanged(bool keptWorldPose) {
    // The local position already counts from the new parent. Moving the anchor point first lets
    // FollowParent see no change and leave the node where it is.
    if (keptWorldPose) anchorPoint = AreaOf(GetNode().ParentPointer()).At(anchors.At(pivot));
    FollowParent();
}

void Rect::FollowParent() {
    Node& node = GetNode();
    const Area parentArea = AreaOf(node.ParentPointer());
    const Vec2 newAnchorPoint = parentArea.At(anchors.At(pivot));
    if (newAnchorPoint != anchorPoint) {
        // Must be read against the old anchor point: when that goes from 50 to 100, a node at 60
        // keeps its distance of 10 and lands at 110.
        const Vec2 position = AnchoredPosition();
        anchorPoint = newAnchorPoint;
        SetAnchoredPosition(position);
    }

    const Vec2 size = sizeDelta + parentArea.Size() * anchors.Size();
    const Area newArea{-size * pivot, size * (1.0f - pivot)};
    // The area is stored before the children follow, because they read it through AreaOf. An
    // unchanged one ends the walk here.
    if (std::exchange(area, newArea) != newArea) PassOn(node);
}

void Rect::PassOn(const Node& node) {
    for (const auto& child : node.ChildList()) {
        Rect* rect = child->Pointer<Rect>();
        if (!rect) {
            PassOn(*child);
        } else {
            rect->FollowParent();
        }
    }
}

void Rect::SetSize(Vec2 size) {
    SetSizeDelta(size - AreaOf(GetNode().ParentPointer()).Size() * anchors.Size());
}

void Rect::SetSizeDelta(Vec2 value) {
    if (std::exchange(sizeDelta, value) != value) FollowParent();
}

Vec2 Rect::AnchoredPosition() const {
    return Vec2(GetNode().LocalPosition()) - anchorPoint;
}

void Rect::SetAnchoredPosition(Vec2 position) {
    GetNode().SetLocalPosition({anchorPoint + position, GetNode().LocalPosition().z});
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    anchors = {min, max};
    FollowParent();
}

void Rect::SetPivot(Vec2 value) {
    pivot = value;
    FollowParent();
}

void Rect::FillParent(const Insets& margin) {
    // The size goes first because SetAnchors applies it, and the position last because it counts
    // from the new anchor point.
    sizeDelta = -margin.Total();
    SetAnchors(Vec2(0), Vec2(1));
    SetAnchoredPosition(MarginOffset(margin));
}

void Rect::Pin(Vec2 spot, Vec2 position, Vec2 size) {
    pivot = spot;
    sizeDelta = size;
    SetAnchors(spot, spot);
    SetAnchoredPosition(position);
}

void Rect::SetAnimated(std::string_view property, const Vec4& value) {
    if (property == "at") SetAnchoredPosition(value);
    if (property == "size") SetSizeDelta(value);
}

}  // namespace engine
