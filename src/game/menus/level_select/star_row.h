#pragma once

#include "engine/scene/node.h"

namespace game {

// Shows the first `count` children of `stars` and hides the rest. A count that does not fit is logged and
// changes nothing.
void LightStars(const engine::Node& stars, int count);

}  // namespace game
