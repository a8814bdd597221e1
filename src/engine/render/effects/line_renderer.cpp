/*
 * Gives Ribbon the knots of a line through a fixed list of points, placed in the world or relative
 * to the node.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

const ComponentType<LineRenderer> lineRendererType("LineRenderer");

}  // namespace

void LineRenderer::Load(const Properties& properties) {
    Ribbon::Load(properties);
    properties.Read("points", points);
    properties.Read("worldSpace", worldSpace);
}

std::vector<Ribbon::Knot> LineRenderer::Path() const {
    // True for an empty list too. A single point also ends here, which keeps the division below
    // from meeting zero.
    if (std::ranges::all_of(points, [&](const Vec3& point) { return point == points.front(); })) return {};
    std::vector<Knot> path;
    for (const Vec3& point : points) {
        // Counts points, not length: four points get 0, 1/3, 2/3 and 1, however far apart they
        // are.
        const float fraction = static_cast<float>(path.size()) / static_cast<float>(points.size() - 1);
        path.push_back({worldSpace ? point : GetNode().ToWorld(point), fraction});
    }
    return path;
}

}  // namespace engine
