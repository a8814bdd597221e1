/*
 * Records where the node has been as timed marks and gives them to Ribbon as a path. OnLateFrame
 * drops and adds marks; Path only reads them.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/assets/properties.h"
#include "engine/scene/clock.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

const ComponentType<TrailRenderer> trailRendererType("TrailRenderer");

}  // namespace

void TrailRenderer::Load(const Properties& properties) {
    Ribbon::Load(properties);
    properties.Read("seconds", seconds);
    properties.Read("spacing", spacing);
}

void TrailRenderer::OnShown() {
    Ribbon::OnShown();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    // The oldest marks are at the back, so expiry can stop at the first one young enough.
    const float now = Clock::GameTime();
    while (!marks.empty() && now - marks.back().gameTime > seconds) marks.pop_back();
    const Vec3 position = GetNode().Position();
    if (marks.empty() || glm::distance(marks.front().position, position) >= spacing)
        marks.push_front({position, now});
}

std::vector<Ribbon::Knot> TrailRenderer::Path() const {
    // Starting at the node keeps the band attached between marks.
    std::vector<Knot> path{{GetNode().Position(), 0}};
    for (const Mark& mark : marks) {
        // A repeated point would give the band no direction.
        if (mark.position == path.back().position) continue;
        // Placed by age, not distance: with 2 seconds, a mark 0.5 old is at 0.25.
        path.push_back({mark.position, InverseLerp(0, seconds, Clock::GameTime() - mark.gameTime)});
    }
    if (path.size() < 2) path.clear();
    return path;
}

}  // namespace engine
