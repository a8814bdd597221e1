/*
 * Each frame DeliverInput drops empty canvas references, serves the mouse, then the touches, and
 * last submits the focused node on Enter. Move finds the node under a pointer and stores it with
 * its ancestors; Press, Release and the wheel choose their receivers from that list, so Move has
 * to run before them. What is pressed, dragged and hovered is kept per pointer between frames,
 * while the focus is shared by all of them.
 */
#include "engine/ui/events/pointer_system.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {
namespace {

constexpr float dragThreshold = 0.015f;  // of the screen's height: an unsteady tap is still a click

template <class... Parameters>
void Tell(const Ref<Node>& node, void (PointerHandler::*message)(Parameters...), const auto&... arguments) {
    // Callers pass an empty reference freely, as when nothing was pressed or no handler was found.
    if (!node) return;
    node->Notify([&](Component& component) {
        if (auto* handler = dynamic_cast<PointerHandler*>(&component)) (handler->*message)(arguments...);
    });
}

// The nodes come ordered from the one under the pointer outward, so the first match is the
// nearest. Without a match the result is empty.
Ref<Node> NearestThat(bool (PointerHandler::*takes)() const, const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        if (!node) continue;
        for (const auto& component : node->ComponentList()) {
            const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
            if (handler && handler->IsRunning() && (handler->*takes)()) return node;
        }
    }
    return {};
}

bool Contains(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

}  // namespace

bool PointerSystem::Pointer::IsOver(const Node& node) const {
    // The front is the deepest node, so testing it alone also answers for its ancestors.
    return !hovered.empty() && hovered.front() && hovered.front()->IsWithin(node);
}

Ref<Node> PointerSystem::NodeAt(Vec2 screenPoint) const {
    if (!Area{Vec2(0), Screen::Size()}.Contains(screenPoint)) return {};
    Ref<Node> topmost;
    std::pair<float, int> topmostOrder;
    for (const Ref<Canvas>& canvas : canvases) {
        const Ref<Node> node = canvas ? canvas->NodeAt(screenPoint) : nullptr;
        // A canvas whose camera draws into a texture is not directly on the screen, so it takes no
        // part.
        if (!node || canvas->GetCamera()->targetTexture) continue;
        const std::pair order(canvas->GetCamera()->depth, canvas->sortOrder);
        // Depth counts before sort order: (1, 0) beats (0, 5). On a tie the canvas added later
        // wins.
        if (topmost && order < topmostOrder) continue;
        topmost = node;
        topmostOrder = order;
    }
    return topmost;
}

bool PointerSystem::IsHovered(const Node& node) const {
    return std::ranges::any_of(pointers, [&](const auto& entry) { return entry.second.IsOver(node); });
}

bool PointerSystem::IsPressed(const Node& node) const {
    return std::ranges::any_of(
        pointers, [&](const auto& entry) { return entry.second.pressed && entry.second.IsOver(node); });
}

void PointerSystem::DeliverInput() {
    std::erase(canvases, Ref<Canvas>());
    DeliverMouse();
    DeliverTouches();
    if (Input::WasPressed(Key::Enter)) Tell(focused, &PointerHandler::OnSubmit);
}

void PointerSystem::DeliverMouse() {
    Pointer& mouse = pointers[mouseId];
    Move(mouse, Input::MousePosition());
    if (Input::WasPressed(MouseButton::Left)) Press(mouse);
    if (Input::WasReleased(MouseButton::Left)) Release(mouse, true);

    mouse.event.wheelNotches = Input::Wheel() / Input::wheelNotch;
    if (mouse.event.wheelNotches != 0) {
        Tell(NearestThat(&PointerHandler::TakesWheel, mouse.hovered), &PointerHandler::OnWheel, mouse.event);
    }
}

void PointerSystem::DeliverTouches() {
    for (const Touch& touch : Input::Touches()) {
        // A new finger starts at its touch position, so its first delta is zero and not a jump
        // from (0, 0).
        Pointer& finger = pointers.try_emplace(touch.fingerId, Pointer{{touch.position}}).first->second;
        Move(finger, touch.position);
        if (touch.phase == TouchPhase::Began) Press(finger);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
            // The order matters: Release judges the click by the hovered nodes, Hover then empties
            // them and tells each it was left, and erasing ends the life of `finger`. A cancelled
            // touch is released without a click.
            Release(finger, touch.phase == TouchPhase::Ended);
            Hover(finger, nullptr);
            pointers.erase(touch.fingerId);
        }
    }
}

void PointerSystem::Move(Pointer& pointer, Vec2 position) {
    // The exchange stores the new position and returns the old one: from (10, 5) to (13, 5) the
    // delta is (3, 0).
    pointer.event.delta = position - std::exchange(pointer.event.position, position);
    Hover(pointer, NodeAt(position));
    if (pointer.dragged && pointer.event.delta != Vec2(0)) Drag(pointer);
}

void PointerSystem::Hover(Pointer& pointer, Ref<Node> node) {
    std::vector<Ref<Node>> now;
    for (; node; node = node->Parent()) now.push_back(node);
    // The new list is in place before any handler runs, so IsHovered already answers for it. A
    // panel that holds both the old and the new node is in both lists and hears nothing.
    const std::vector<Ref<Node>> before = std::exchange(pointer.hovered, now);

    for (const Ref<Node>& left : before) {
        if (!Contains(now, left)) Tell(left, &PointerHandler::OnPointerExit, pointer.event);
    }
    for (const Ref<Node>& entered : now) {
        if (!Contains(before, entered)) Tell(entered, &PointerHandler::OnPointerEnter, pointer.event);
    }
}

void PointerSystem::Press(Pointer& pointer) {
    pointer.event.pressPosition = pointer.event.position;
    // These may be two nodes, such as a button and the list around it. Both are remembered, and
    // Drag settles which one gets the pointer.
    pointer.pressed = NearestThat(&PointerHandler::TakesPresses, pointer.hovered);
    pointer.dragged = NearestThat(&PointerHandler::TakesDrags, pointer.hovered);
    pointer.isDragging = false;

    // A press where nothing takes presses leaves the focus empty, and the old holder is still
    // told.
    if (focused != pointer.pressed)
        Tell(std::exchange(focused, pointer.pressed), &PointerHandler::OnFocusLost);
    Tell(pointer.pressed, &PointerHandler::OnPointerDown, pointer.event);
}

void PointerSystem::Drag(Pointer& pointer) {
    if (!pointer.isDragging) {
        // A node that takes both the press and the drag starts dragging at the first movement.
        // Otherwise the pointer must first travel far enough: 15 pixels on a screen 1000 high.
        if (pointer.pressed != pointer.dragged) {
            const float distance = glm::distance(pointer.event.position, pointer.event.pressPosition);
            if (distance < dragThreshold * Screen::Size().y) return;
            Tell(std::exchange(pointer.pressed, nullptr), &PointerHandler::OnPointerUp, pointer.event);
        }
        pointer.isDragging = true;
        Tell(pointer.dragged, &PointerHandler::OnBeginDrag, pointer.event);
    }
    Tell(pointer.dragged, &PointerHandler::OnDrag, pointer.event);
}

void PointerSystem::Release(Pointer& pointer, bool mayClick) {
    const Ref<Node> pressed = std::exchange(pointer.pressed, nullptr);
    const Ref<Node> dragged = std::exchange(pointer.dragged, nullptr);
    // Decided before the release is told, since that handler may destroy or disable nodes. Leaving
    // the pressed node and coming back still counts as a click, unless a drag took over.
    const bool isClick = mayClick && pressed == NearestThat(&PointerHandler::TakesPresses, pointer.hovered);

    Tell(pressed, &PointerHandler::OnPointerUp, pointer.event);
    if (isClick) Tell(pressed, &PointerHandler::OnPointerClick, pointer.event);
    if (std::exchange(pointer.isDragging, false)) Tell(dragged, &PointerHandler::OnEndDrag, pointer.event);
}

}  // namespace engine
