/*
 * Runs the engine's own scroll handling first and then passes drags, wheel turns and stops on to
 * callbacks, so a listener that reads the scroll position finds it already moved.
 */
#include "game/menus/level_select/my_scroll_rect.h"

#include "engine/scene/component_types.h"

namespace game {
namespace {

const engine::ComponentType<MyScrollRect> myScrollRectType("MyScrollRect");

}  // namespace

void MyScrollRect::StopMovement() {
    ScrollView::StopMovement();
    OnStopMovement();
}

void MyScrollRect::OnBeginDrag(const engine::PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    OnDragStart.callback(OnDragStart.args);
}

void MyScrollRect::OnEndDrag(const engine::PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    OnDragEnd.callback(OnDragEnd.args);
}

void MyScrollRect::OnDrag(const engine::PointerEvent& event) {
    ScrollView::OnDrag(event);
    OnDraging.callback(OnDraging.args);
}

void MyScrollRect::OnWheel(const engine::PointerEvent& event) {
    ScrollView::OnWheel(event);
    // A wheel turn has no begin or end, so only this callback fires.
    OnDraging.callback(OnDraging.args);
}

}  // namespace game
