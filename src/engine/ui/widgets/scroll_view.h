#pragma once

#include "engine/scene/event.h"
#include "engine/ui/canvas/rect.h"
#include "engine/ui/events/pointer_handler.h"

namespace engine {

// A window onto a larger rectangle, which is moved by dragging or the wheel, coasts when let go, and springs
// back from beyond its ends. It masks its descendants.
//
//     <ScrollView content="Content" vertical="true" horizontal="false"/>
//
//     content   the path of the node that moves: usually anchor="fill-top" with a layout that has fit="true"
//     elastic   "false" stops it dead at its ends
class ScrollView : public PointerHandler {
public:
    const Ref<Rect>& Content() const { return content; }
    void SetContent(const Ref<Rect>& value);

    void SetVertical(bool value) { scrolls.y = value; }
    void SetHorizontal(bool value) { scrolls.x = value; }

    // From 0,0 with the content's bottom left in view to 1,1; 0 along a side where all of it is in view.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

    virtual void StopMovement();

    bool TakesDrags() const override { return true; }
    bool TakesWheel() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    void Load(const Properties& properties) override;
    void OnAttached() override;
    void OnHidden() override;
    void OnLateFrame() override;

    Event<Vec2> scrolled;  // the normalised position, whenever it or the content's extent has changed

private:
    Area ContentArea() const;
    Area AllowedMoves() const;
    Vec2 Overshoot() const;
    Vec2 Along(Vec2 vector) const { return vector * Vec2(scrolls); }
    void MoveContent(Vec2 distance);
    void Coast(float seconds);

    std::string contentPath = "Content";
    glm::bvec2 scrolls{false, true};
    bool isElastic = true;
    Ref<Rect> content;

    // In the view's own units.
    bool isDragging = false;
    Vec2 grip{0};  // from the content's corner to the pointer
    Vec2 velocity{0};
    Vec2 wheelTravel{0};  // still to go
    Area lastContentArea;
};

}  // namespace engine
