/*
 * Turns rectangles and fans of corners into a patch's quads and widens its bounds to hold them.
 */
#include "engine/ui/graphics/shape.h"

namespace engine {

void Patch::AddRectangle(const Area& area, const Area& uvs) {
    if (area.IsEmpty()) return;
    const auto corner = [&](float x, float y) { return Corner{area.At({x, y}), uvs.At({x, y})}; };
    quads.push_back({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    bounds = bounds.Including(area);
}

void Patch::AddFan(std::span<const Corner> corners) {
    // Five corners give the quads 0,1,2,3 and 0,3,4,4, the second being a lone triangle.
    SplitIntoQuads(corners, [&](const Quad& quad) { quads.push_back(quad); });
    for (const Corner& corner : corners) bounds = bounds.Including({corner.position, corner.position});
}

}  // namespace engine
