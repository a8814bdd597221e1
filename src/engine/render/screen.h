#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/render/gpu/bitmap.h"

namespace engine {

class RenderTexture;

// The picture that the player sees, measured in pixels. Points on it count from its bottom left corner.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    // The host calls this when its window changes. The size starts as 1136 x 640.
    static void Resize(int width, int height);

    // The host calls this when the window has lost what it showed, as when it is uncovered: the next
    // frame is drawn and shown even if nothing in it has changed.
    static void Redraw();
    // Whether a redraw has been asked for since the last call.
    static bool TakeRedraw();

    // The last frame drawn, opaque; black while drawing is off.
    static Bitmap Capture();

    // What cameras without a target of their own draw into.
    static const std::shared_ptr<RenderTexture>& Target();
};

}  // namespace engine
