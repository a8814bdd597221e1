#pragma once

#include <map>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/events/pointer_handler.h"

namespace engine {

class Canvas;

// Turns the mouse and the fingers of each frame into events for the pointer handlers under them.
class PointerSystem : public System {
public:
    void Add(Ref<Canvas> canvas) { canvases.push_back(std::move(canvas)); }

    // The topmost node of all canvases that takes the pointer at a screen point.
    Ref<Node> NodeAt(Vec2 screenPoint) const;

    // Whether some pointer is over the node or a descendant, and whether it is also pressing there.
    bool IsHovered(const Node& node) const;
    bool IsPressed(const Node& node) const;

    void DeliverInput() override;

private:
    static constexpr int mouseId = -1;

    struct Pointer {
        PointerEvent event;
        std::vector<Ref<Node>> hovered;  // the node under it, then that node's ancestors
        Ref<Node> pressed;
        Ref<Node> dragged;
        bool isDragging = false;

        bool IsOver(const Node& node) const;
    };

    void DeliverMouse();
    void DeliverTouches();

    void Move(Pointer& pointer, Vec2 position);
    static void Hover(Pointer& pointer, Ref<Node> node);
    void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);

    std::vector<Ref<Canvas>> canvases;
    std::map<int, Pointer> pointers;  // by finger id
    Ref<Node> focused;
};

}  // namespace engine
