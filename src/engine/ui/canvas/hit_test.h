#pragma once

#include "engine/scene/node.h"

namespace engine {

// The last-drawn node of a tree that takes the pointer at a screen point, or null. A node takes it within its
// rectangle when it has a pointer handler, or a graphic that does, however transparent.
Node* HitTest(Node& root, const Mat4& worldToScreen, Vec2 point);

}  // namespace engine
