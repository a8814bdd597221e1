/*
 * Builds a strip of quads along the path that a subclass supplies, turned at each knot to face the
 * camera. Path is asked afresh for the bounds and for each draw, so nothing of the shape is stored
 * here.
 */
#include "engine/render/effects/ribbon.h"

#include <algorithm>

#include "engine/math/gradient.h"
#include "engine/render/attributes.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_look.h"
#include "engine/render/render_pass.h"
#include "engine/scene/node.h"

namespace engine {

void Ribbon::Load(const Properties& properties) {
    properties.Read("soft", soft);
    // Set before the material is loaded, so that a texture among the attributes still wins.
    if (soft) material.texture = TextureOf(ParticleLook::Soft);
    MaterialRenderer::Load(properties);
    widths = ReadList(properties, "widths", 1, widths);
    colors = ReadList(properties, "colors", 1, colors);
}

Bounds Ribbon::WorldBounds() const {
    const float reach = std::ranges::max(widths) / 2;
    Bounds bounds;
    for (const Knot& knot : Path()) bounds.Include(knot.position, reach);
    return bounds;
}

void Ribbon::Draw(RenderPass& pass) {
    const Camera& camera = pass.GetCamera();
    const Node& eye = camera.GetNode();
    const std::vector<Knot> path = Path();

    std::vector<Vertex> corners;
    std::array<Vertex, 2> previous;
    for (std::size_t at = 0; at < path.size(); ++at) {
        const auto& [position, fraction] = path[at];
        // The direction at a knot runs from the one before to the one after; at either end the
        // knot stands in for its missing neighbour.
        const Vec3 along =
            path[std::min(at + 1, path.size() - 1)].position - path[at > 0 ? at - 1 : 0].position;
        const Vec3 sight = camera.orthographic ? eye.Forward() : position - eye.Position();
        // Square to both the path and the line of sight, so the band shows its full width.
        const Vec3 side = Normalized(glm::cross(along, sight)) * Along(widths, fraction) / 2.0f;
        const PackedColor color = Along(colors, fraction);
        const float u = soft ? 0.5f : fraction;  // the soft picture is round, so only its middle is used

        const std::array<Vertex, 2> edge{Vertex{position - side, {u, 0}, color},
                                         Vertex{position + side, {u, 1}, color}};
        // Neighbouring quads share an edge, so bends leave no gaps. The second edge is added in
        // reverse to go around the quad rather than across it.
        if (at > 0) corners.insert(corners.end(), {previous[0], previous[1], edge[1], edge[0]});
        previous = edge;
    }
    pass.DrawQuads(corners, material);
}

}  // namespace engine
