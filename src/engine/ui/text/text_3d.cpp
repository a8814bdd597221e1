/*
 * Shows a text as quads in its node's plane, with glyphs rasterised for about the size at which
 * the camera sees them. SetText lays the text out and drops the quads made for the old one. Draw
 * estimates the height on screen, rounds it to a power of two and looks up the quads for that
 * step, which the shared GlyphCache makes at first use.
 */
#include "engine/ui/text/text_3d.h"

#include <bit>

#include "engine/assets/properties.h"
#include "engine/render/camera.h"
#include "engine/render/render_pass.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/attributes.h"
#include "engine/ui/text/glyph_cache.h"

namespace engine {
namespace {

const ComponentType<Text3D> text3DType("Text3D");

constexpr float fewestPixels = 16;
constexpr float mostPixels = 256;

}  // namespace

void Text3D::Load(const Properties& properties) {
    Renderer::Load(properties);
    properties.Read("size", style.size);
    properties.Read("bold", style.bold);
    properties.Read("color", color);
    ReadSpot(properties, "align", alignment);
    // Comes last, because the layout built here keeps its own copy of the style.
    SetText(properties.Get<std::string>("text"));
}

void Text3D::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    layout = TextLayout(text, style);
    shapes.clear();
}

Bounds Text3D::WorldBounds() const {
    const Vec2 size = layout.Size();
    return Bounds{Vec3(-size * alignment, 0), Vec3(size * (1.0f - alignment), 0)}.Transformed(
        GetNode().WorldMatrix());
}

const Shape& Text3D::ShapeSeenBy(const Camera& camera) {
    const Node& node = GetNode();
    // Measured along the camera's up axis and not the node's, so a text that leans away keeps its
    // full resolution.
    const Vec3 upright = camera.GetNode().Up() * style.size * std::abs(node.Scale().y);
    const float shown =
        camera.WorldToScreen(node.Position() + upright).y - camera.WorldToScreen(node.Position()).y;
    // A negative height or a NaN fails the comparison and gives 16, so the cast below stays in
    // range. A height of 40 becomes 64; the steps 16, 32, 64, 128 and 256 limit a text to five
    // shapes.
    const float limited = shown > fewestPixels ? std::min(shown, mostPixels) : fewestPixels;
    const unsigned pixels = std::bit_ceil(static_cast<unsigned>(limited));

    const auto [entry, isNew] = shapes.try_emplace(pixels);
    if (isNew) {
        entry->second = GlyphCache::Shared().MakeShape(layout, Vec2(0), alignment,
                                                       static_cast<float>(pixels) / style.size);
    }
    return entry->second;
}

void Text3D::Draw(RenderPass& pass) {
    std::vector<Vertex> vertices;
    for (const Patch& patch : ShapeSeenBy(pass.GetCamera())) {
        vertices.clear();
        // A run's own colour still fades with the text: alpha 0.5 in both gives 0.25.
        const PackedColor tint = patch.color ? patch.color->WithAlpha(patch.color->a * color.a) : color;
        for (const Quad& quad : patch.quads) {
            for (const Corner& corner : quad) vertices.push_back({Vec3(corner.position, 0), corner.uv, tint});
        }
        pass.DrawQuads(vertices, Material::Flat(patch.texture), GetNode().WorldMatrix());
    }
}

}  // namespace engine
