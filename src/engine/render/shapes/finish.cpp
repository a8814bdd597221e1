/*
 * Gives a shape its look and last corrections while it is still in its own space, before its pose
 * is applied. FinishShape takes the attributes in a fixed order. The bottom goes first, while it
 * is still flat. Texture coordinates are laid before roughening, so they follow the smooth shape.
 * Colours are filled in before `vary`, because Brighten skips corners without one. StretchTexture
 * runs earlier, on basic shapes, and a `tile` overwrites what it laid.
 */
#include "engine/render/shapes/finish.h"

#include <algorithm>

#include "engine/assets/properties.h"
#include "engine/render/dice.h"

namespace engine {
namespace {

// Projects the texture onto each face along the axis nearest to its normal. `repeats` says how many times
// the texture fits between the shape's top left front corner and a point, along each axis.
template <class Repeats>
void ProjectTexture(Geometry& geometry, Repeats repeats) {
    const Bounds bounds = geometry.Measure();
    const Vec3 origin(bounds.min.x, bounds.max.y, bounds.min.z);
    for (auto& face : geometry.faces) {
        const Vec3 facing = glm::abs(face.Normal());
        // A face that looks along z takes u from x and v from y, one along x takes z and y, and
        // one along y takes z and x.
        const int u = facing.z >= std::max(facing.x, facing.y) ? 0 : 2;
        const int v = u == 2 && facing.y > facing.x ? 0 : 1;
        for (auto& corner : face.corners) corner.uv = repeats(glm::abs(corner.position - origin), u, v);
    }
}

void RemoveBottom(Geometry& geometry) {
    const Bounds bounds = geometry.Measure();
    // The margin is a thousandth of the height: a shape from y = -1 to 1 loses downward faces
    // centred at or below -0.998.
    const float floor = bounds.min.y + bounds.Size().y * 1e-3f;
    std::erase_if(geometry.faces,
                  [&](const auto& face) { return face.Center().y <= floor && face.Normal().y < 0; });
}

// Corners that meet move together, since the throw depends on the place alone.
void Roughen(Geometry& geometry, float distance, unsigned seed) {
    const float grain = glm::length(geometry.Measure().Size()) / 997;
    geometry.ForEachCorner([&](auto& corner) {
        // Negative floats cannot be converted straight to unsigned, so they pass through int.
        const glm::uvec3 cell(glm::ivec3(glm::round(corner.position / grain)));
        Dice dice((cell.x * 73856093u) ^ (cell.y * 19349663u) ^ (cell.z * 83492791u) ^ seed);
        corner.position += dice.InCube() * distance;
    });
}

void Paint(Geometry& geometry, const Color& bottom, const Color& top) {
    const Bounds bounds = geometry.Measure();
    geometry.ForEachCorner([&](auto& corner) {
        // Containers are finished after their children, so an inner colour wins over an outer one.
        if (!corner.color)
            corner.color = Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, corner.position.y));
    });
}

}  // namespace

void FinishShape(const Properties& element, Geometry& geometry) {
    const int seed = element.Get("seed", 1);
    if (element.Get("bottomless", false)) RemoveBottom(geometry);
    if (element.Get("standing", false)) {
        const float lowest = geometry.Measure().min.y;
        geometry.ForEachCorner([&](auto& corner) { corner.position.y -= lowest; });
    }
    if (Vec2 tile; element.Read("tile", tile)) {
        ProjectTexture(geometry,
                       [&](const Vec3& offset, int u, int v) { return Vec2(offset[u], offset[v]) / tile; });
    }
    if (float distance = 0; element.Read("rough", distance)) Roughen(geometry, distance, seed);
    if (Color color; element.Read("color", color)) Paint(geometry, color, element.Get("topColor", color));
    if (float vary = 0; element.Read("vary", vary)) {
        Dice dice(seed);
        // A `vary` of 0.2 gives factors from 0.8 to 1.2, one for each whole face.
        for (auto& face : geometry.faces) Brighten(face, 1 + dice.Between(-vary, vary));
    }
    if (float glow = 0; element.Read("glow", glow)) {
        // A part that glows at 0.8 keeps that inside a group with 0.5.
        geometry.ForEachCorner([&](auto& corner) { corner.glow = std::max(corner.glow, glow); });
    }
    if (!element.Get("solid", true)) {
        for (auto& face : geometry.faces) face.solid = false;
    }
}

void StretchTexture(Geometry& geometry) {
    // A flat shape has no size along one axis; the floor turns 0 / 0 into 0.
    const Vec3 size = glm::max(geometry.Measure().Size(), 1e-6f);
    ProjectTexture(geometry, [&](const Vec3& offset, int u, int v) {
        return Vec2(offset[u] / size[u], offset[v] / size[v]);
    });
}

void Brighten(Geometry::Face& face, float factor) {
    for (auto& corner : face.corners) {
        // The fourth factor is 1, so opacity stays.
        if (corner.color) corner.color = *corner.color * Color{factor, factor, factor, 1};
    }
}

}  // namespace engine
