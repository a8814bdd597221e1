#pragma once

namespace engine {

class CanvasGroup;
class Graphic;
class Mask;
class Node;
class Outline;
class PointerHandler;
class Rect;
class Renderer;

// The components of one node that a walk over a canvas cares about; all but the Rect only while they run.
struct NodeParts {
    explicit NodeParts(const Node& node);

    Rect* rect = nullptr;
    Graphic* graphic = nullptr;
    Outline* outline = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    PointerHandler* handler = nullptr;
    Renderer* renderer = nullptr;
};

}  // namespace engine
