/*
 * Draws a star rating by toggling child nodes: with three children, a count of 2 leaves only the
 * third hidden.
 */
#include "game/menus/level_select/star_row.h"

#include "game/core/helpers/logger.h"

namespace game {

void LightStars(const engine::Node& stars, int count) {
    if (count < 0 || count > stars.ChildCount())
        return Logger::LogError("Star count more than 3 or less than 0!");
    for (int i = 0; i < stars.ChildCount(); ++i) stars.Child(i)->SetActive(i < count);
}

}  // namespace game
