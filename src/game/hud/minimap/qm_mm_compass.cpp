/*
 * Turns the target's heading into horizontal places for the four letters, each as far from the
 * middle as its direction is from straight ahead.
 */
#include "game/hud/minimap/qm_mm_compass.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"

namespace game {

namespace {

const engine::ComponentType<qm_MMCompass> compassType("qm_MMCompass");

constexpr int unitsPerDegree = 2;

void Slide(engine::Rect& letter, int degreesToTheRight) {
    letter.SetAnchoredPosition({degreesToTheRight * unitsPerDegree, 0});
}

}  // namespace

void qm_MMCompass::Load(const engine::Properties& properties) {
    properties.Read("target", targetPath);
}

void qm_MMCompass::OnAttached() {
    Target = GetNode().At(targetPath);
    North = GetNode().At<engine::Rect>("North");
    East = GetNode().At<engine::Rect>("East");
    South = GetNode().At<engine::Rect>("South");
    West = GetNode().At<engine::Rect>("West");
}

void qm_MMCompass::OnFrame() {
    const int heading = static_cast<int>(Target->Euler().y + 360) % 360;
    // North and East use a heading from -179 to 180, so they glide through north without a jump.
    // At 350 this is -10, which puts North at 20, East at 200 and West at -160.
    const int offNorth = heading > 180 ? heading - 360 : heading;
    Slide(*North, -offNorth);
    Slide(*East, 90 - offNorth);
    Slide(*South, 180 - heading);
    Slide(*West, 270 - heading);
}

}  // namespace game
