#pragma once

#include <utility>

#include "engine/scene/node.h"

namespace game {

// Where a point of the canvas, such as one from FightManager::GetSplitUIPos, is in the picture that `copy`
// covers. One outside of it moves to the nearest spot `margin` inside, counted in the copy's own units.
engine::Vec3 KeepInPicture(const engine::Node& copy, const engine::Vec3& point, float margin);

// Gives the two eyes' edge arrows their anchored positions, and the turn of the normal layout's arrow.
void PlaceEyeArrows(const engine::Node& arrow, engine::Node& left, engine::Node& right,
                    const std::pair<engine::Vec2, engine::Vec2>& places);

}  // namespace game
