#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"

// Tweens of what the UI adds to a node. Those of a Rect belong to its node, like the tweens of the node's
// pose; the others belong to the component.
namespace engine::tween {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, const Color& color, float seconds);
Tween Fill(Image& image, float amount, float seconds);

Tween MoveAnchored(Rect& rect, Vec2 position, float seconds);
Tween Resize(Rect& rect, Vec2 sizeDelta, float seconds);

}  // namespace engine::tween
