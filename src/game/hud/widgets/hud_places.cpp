/*
 * Stateless placement helpers for the HUD copies: one pulls a point into a copy's picture, the
 * other hands ready positions and the arrow's turn to the two eyes.
 */
#include "game/hud/widgets/hud_places.h"

#include "engine/ui/canvas/rect.h"

namespace game {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

Vec3 KeepInPicture(const engine::Node& copy, const Vec3& point, float margin) {
    // A point level with the lens has no place in its picture.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return copy.Position();
    const engine::Area picture = Rect::AreaOf(&copy);
    // In a picture from -960 to 960 with a margin of 120, an x of 1200 becomes 840. The margin
    // must stay below half the picture's size, or the two bounds cross.
    const Vec2 inside = glm::clamp(Vec2(copy.ToLocal(point)), picture.min + margin, picture.max - margin);
    return copy.ToWorld({inside, 0});
}

void PlaceEyeArrows(const engine::Node& arrow, engine::Node& left, engine::Node& right,
                    const std::pair<Vec2, Vec2>& places) {
    left.Get<Rect>()->SetAnchoredPosition(places.first);
    right.Get<Rect>()->SetAnchoredPosition(places.second);
    left.SetLocalRotation(arrow.LocalRotation());
    right.SetLocalRotation(arrow.LocalRotation());
}

}  // namespace game
