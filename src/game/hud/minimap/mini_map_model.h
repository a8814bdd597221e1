#pragma once

#include <array>

namespace game {

// The view that a map, its camera or an icon belongs to.
enum class MiniMapModel { Normal = 0, Left = 1, Right = 2 };

inline constexpr std::array allMiniMapModels{MiniMapModel::Normal, MiniMapModel::Left, MiniMapModel::Right};

}  // namespace game
