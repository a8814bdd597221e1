#pragma once

#include <utility>

#include "engine/scene/node.h"

namespace game {

// The point of the canvas nearest to `point` that lies in the picture that `copy` covers, at least `margin`
// of the copy's own units from its edges.
engine::Vec3 KeepInPicture(const engine::Node& copy, const engine::Vec3& point, float margin);

// Gives the two eyes' edge arrows their anchored positions, and the turn of the normal layout's arrow.
void PlaceEyeArrows(const engine::Node& arrow, engine::Node& left, engine::Node& right,
                    const std::pair<engine::Vec2, engine::Vec2>& places);

}  // namespace game
