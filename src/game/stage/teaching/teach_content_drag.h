#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_handler.h"

namespace game {

class TeachConect;

// The connection guide's strip of pages. It slides by one page at a time, and takes a swipe for a click on
// an arrow.
class TeachContentDrag : public engine::PointerHandler {
public:
    void Init(TeachConect& guide);

    // To the page before and the page after; nothing during a slide.
    void LeftDrag();
    void RightDrag();
    bool IsMoving() const { return moveTweener.IsPlaying(); }

    void OnPointerDown(const engine::PointerEvent& event) override { beginPos = event.position; }
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void SlideBy(float distance);

    engine::Ref<TeachConect> teachConnect;
    engine::Vec2 beginPos{};
    engine::Tween moveTweener;
};

}  // namespace game
