#pragma once

#include "engine/ui/widgets/slider.h"
#include "game/core/app/callback.h"

namespace game {

// A slider that reports when it is pressed and let go. It ignores either until it has a callback for it, and
// can then be moved only by dragging.
//
//     <MySlider/>
class MySlider : public engine::Slider {
public:
    // An empty action keeps the one that is stored.
    void OnPointerDownCallback(Callback action);
    void OnPointerUpCallback(Callback action);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    Callback pointerDownCallBack;
    Callback pointerUpCallBack;
};

}  // namespace game
