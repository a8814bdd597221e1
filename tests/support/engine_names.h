#pragma once

#include "engine/math/vector.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

// The engine's names that the tests of the game use most, without the engine:: before them.
namespace game {

using engine::Node;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

}  // namespace game
