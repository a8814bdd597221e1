/*
 * Passes a press or release to the base slider first and to the stored callback second, so the
 * callback finds the slider already updated.
 */
#include "game/menus/settings/my_slider.h"

#include "engine/scene/component_types.h"

namespace game {
namespace {

// Constructing this object registers the class by name during static initialization, which lets a
// layout use it as an element.
const engine::ComponentType<MySlider> mySliderType("MySlider");

}  // namespace

void MySlider::OnPointerDownCallback(Callback action) {
    if (action) pointerDownCallBack = std::move(action);
}

void MySlider::OnPointerUpCallback(Callback action) {
    if (action) pointerUpCallBack = std::move(action);
}

void MySlider::OnPointerDown(const engine::PointerEvent& event) {
    if (!pointerDownCallBack) return;
    Slider::OnPointerDown(event);
    CallGuarded(pointerDownCallBack);
}

void MySlider::OnPointerUp(const engine::PointerEvent& event) {
    if (!pointerUpCallBack) return;
    Slider::OnPointerUp(event);
    CallGuarded(pointerUpCallBack);
}

}  // namespace game
