#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Tweens of a node's pose. The node owns them, so Tween::KillOf(node) stops them.
namespace engine::tween {

Tween Move(Node& node, const Vec3& position, float seconds);
Tween MoveY(Node& node, float y, float seconds);
Tween MoveLocal(Node& node, const Vec3& position, float seconds);
Tween MoveLocalX(Node& node, float x, float seconds);
Tween MoveLocalY(Node& node, float y, float seconds);

Tween Scale(Node& node, const Vec3& scale, float seconds);
Tween ScaleY(Node& node, float y, float seconds);

// To the given Euler angles, each along its shorter way.
Tween Rotate(Node& node, const Vec3& degrees, float seconds);
Tween RotateLocal(Node& node, const Vec3& degrees, float seconds);

// By the given angles, which may exceed a half turn.
Tween TurnLocalBy(Node& node, const Vec3& degrees, float seconds);

}  // namespace engine::tween
