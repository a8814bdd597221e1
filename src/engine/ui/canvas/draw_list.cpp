/*
 * Collects quads in screen pixels, merges them into batches by texture, mask and blend, and hands
 * these to the render pass. Add rejects what its masks hide, cuts what they cross and picks a
 * batch that keeps the visible order. Flush draws the batches in sequence and resets the list,
 * keeping the batch memory for reuse. Clips are read only during Add, so they need not live until
 * Flush.
 */
#include "engine/ui/canvas/draw_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/gpu/render_texture.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/sketch.h"
#include "engine/render/render_pass.h"
#include "engine/scene/log.h"
#include "engine/ui/graphics/sprite.h"

namespace engine {
namespace {

// Gives null when no mask in the chain has a sprite, meaning that plain rectangles do all the
// clipping.
const Clip* InnermostWithSprite(const Clip* clip) {
    while (clip && !clip->sprite) clip = clip->outer;
    return clip;
}

// The corner at `a` along a quad's first side and `b` along its last, of a quad whose sides are parallel.
Vertex Between(std::span<const Vertex> quad, float a, float b) {
    // Bilinear weights for corners in the order (0,0), (1,0), (1,1), (0,1); they add up to 1. With
    // a = 0.5 and b = 0 the result is the middle of the first side, half of corner 0 and half of
    // corner 1.
    const std::array weights{(1 - a) * (1 - b), a * (1 - b), a * b, (1 - a) * b};
    Vertex corner{.position = Vec3(0), .uv = Vec2(0), .uv2 = Vec2(0)};
    Vec4 color(0);
    for (std::size_t i = 0; i < 4; ++i) {
        corner.position += weights[i] * quad[i].position;
        corner.uv += weights[i] * quad[i].uv;
        corner.uv2 += weights[i] * quad[i].uv2;
        const PackedColor& own = quad[i].color;
        color += weights[i] * Vec4(own.r, own.g, own.b, own.a) / 255.0f;
    }
    corner.color = Color{color.r, color.g, color.b, color.a};
    return corner;
}

bool IsParallelogram(std::span<const Vertex> quad) {
    constexpr float slack = 1e-3f;
    // In a parallelogram the two diagonals share a midpoint, so the sums of opposite corners
    // cancel. The position slack grows with the diagonal, so large quads are not refused for
    // rounding.
    const Vec3 position = quad[0].position + quad[2].position - quad[1].position - quad[3].position;
    const Vec2 uv = quad[0].uv + quad[2].uv - quad[1].uv - quad[3].uv;
    const float size = glm::length(quad[2].position - quad[0].position);
    return glm::length(position) <= slack * std::max(size, 1.0f) && glm::length(uv) <= slack;
}

// The parts of each quad that show the painted parts of `picture`. A quad whose sides do not follow the
// picture's rows and columns is kept whole.
std::vector<Vertex> OnlyPainted(std::span<const Vertex> corners, const RenderTexture& picture,
                                std::span<const PixelArea> painted) {
    const Vec2 size(picture.Width(), picture.Height());
    std::vector<Vertex> kept;
    for (; corners.size() >= 4; corners = corners.subspan(4)) {
        const auto quad = corners.first(4);
        const Vec2 first = quad[1].uv - quad[0].uv;
        const Vec2 last = quad[3].uv - quad[0].uv;
        // The axis of the picture that the quad's first side follows.
        const int axis = first.y == 0 && last.x == 0 ? 0 : 1;
        // One side must change only u and the other only v, or a rectangle of the picture would
        // not be a rectangle of the quad. Both steps must also differ from zero, as `along`
        // divides by them. Pictures turned by a quarter pass, with axis = 1.
        const bool follows = IsParallelogram(quad) && first[axis] != 0 && last[1 - axis] != 0 &&
                             first[1 - axis] == 0 && last[axis] == 0;
        if (!follows) {
            kept.insert(kept.end(), quad.begin(), quad.end());
            continue;
        }
        // Turns a range of texture coordinates into fractions of a side. A side from 0.2 with step
        // 0.5 and a painted range 0.3..0.9 gives 0.2 and 1.4, clamped to 0.2..1. A mirrored side
        // has a negative step, so the ends are sorted.
        const auto along = [&](float low, float high, float from, float step) {
            const float one = (low - from) / step;
            const float other = (high - from) / step;
            return std::pair(std::clamp(std::min(one, other), 0.0f, 1.0f),
                             std::clamp(std::max(one, other), 0.0f, 1.0f));
        };
        for (const PixelArea& area : painted) {
            const Vec2 low = Vec2(area.min) / size;
            const Vec2 high = Vec2(area.max) / size;
            const auto [a0, a1] = along(low[axis], high[axis], quad[0].uv[axis], first[axis]);
            const auto [b0, b1] = along(low[1 - axis], high[1 - axis], quad[0].uv[1 - axis], last[1 - axis]);
            // A painted area beside the quad has both ends clamped to the same fraction, so
            // nothing is left to show.
            if (a0 >= a1 || b0 >= b1) continue;
            for (const auto& [a, b] : {std::pair(a0, b0), {a1, b0}, {a1, b1}, {a0, b1}})
                kept.push_back(Between(quad, a, b));
        }
    }
    return kept;
}

}  // namespace

void DrawList::Add(const Patch& patch, const Placement& toPixels, const Color& color, Blend blend,
                   const Clip* clip) {
    if (patch.quads.empty()) return;
    const Area bounds = toPixels.Apply(patch.bounds);

    bool needsCutting = false;
    for (const Clip* mask = clip; mask; mask = mask->outer) {
        const Area inMask = mask->fromPixels.Apply(bounds);
        // Missing any one mask hides the patch, whatever the other masks let through.
        if (!inMask.Overlaps(mask->area)) return;
        // If the overlap is smaller than the bounds, the patch sticks out: bounds 0..10 in a mask
        // 4..20 leave 4..10, so cutting is needed.
        needsCutting |= inMask.Within(mask->area) != inMask;
    }

    const Clip* shaped = InnermostWithSprite(clip);
    // Blending can be dropped only when neither the colour nor a mask's sprite can make a pixel
    // translucent.
    if (patch.opaque && color.a >= 1 && !shaped && blend == Blend::Transparent) blend = Blend::Opaque;
    // Only a single upright, uncut quad is taken to fill its bounds completely. Batches must be
    // dropped before this quad is added, or it would count as hidden under itself.
    if (blend == Blend::Opaque && patch.quads.size() == 1 && toPixels.IsUpright() && !needsCutting) {
        DropBatchesUnder(bounds);
    }
    Batch& batch = BatchFor({patch.texture, shaped ? shaped->sprite->texture : nullptr, blend}, bounds);
    const PackedColor packed(color);
    const auto addQuad = [&](const Quad& quad) {
        for (const auto& [position, uv, opacity] : quad) {
            const PackedColor shade = opacity == 1 ? packed : PackedColor(color.WithAlpha(color.a * opacity));
            Vertex& vertex = batch.vertices.emplace_back(Vec3(position, 0), uv, shade);
            if (!shaped) continue;
            // The pixel goes back into the mask's node and becomes a fraction of its area, then a
            // place in the sprite: the middle of the mask gives (0.5, 0.5) and so the middle of
            // the sprite's uvs.
            vertex.uv2 = shaped->sprite->uvs.At(shaped->area.FractionOf(shaped->fromPixels.Apply(position)));
        }
    };

    // The quad is a copy, so the patch keeps its untransformed corners.
    for (Quad quad : patch.quads) {
        for (Corner& corner : quad) corner.position = toPixels.Apply(corner.position);
        if (!needsCutting) {
            addQuad(quad);
            continue;
        }
        polygon.Reset(quad);
        // All masks of the chain cut, with or without a sprite; a sprite only adds its alpha on
        // top.
        for (const Clip* mask = clip; mask; mask = mask->outer) Cut(*mask);
        SplitIntoQuads(polygon.Corners(), addQuad);
    }
}

void DrawList::Cut(const Clip& clip) {
    // Each function handed to the polygon is the distance inside one edge: positive within the
    // area, zero on the edge, negative outside. It is measured in the mask's node, so a rotated
    // mask cuts along its own sides.
    for (const int axis : {0, 1}) {
        const auto along = [&](Vec2 pixel) { return clip.fromPixels.Apply(pixel)[axis]; };
        polygon.Cut([&](Vec2 pixel) { return along(pixel) - clip.area.min[axis]; });
        polygon.Cut([&](Vec2 pixel) { return clip.area.max[axis] - along(pixel); });
    }
}

// A menu opened over another one then costs no more than it does alone.
void DrawList::DropBatchesUnder(const Area& cover) {
    constexpr float slackPixels = 0.25f;
    const Area reach = cover.Grown(Vec2(slackPixels));
    const auto isHidden = [&](const Area& area) { return area.Within(reach) == area; };
    for (Batch& batch : std::span(batches).first(used)) {
        // A batch is emptied only as a whole; one area reaching past the cover by more than the
        // slack keeps all its quads. The entry itself stays, so the order of batches is unchanged.
        if (std::ranges::all_of(batch.covered, isHidden)) batch.vertices.clear();
    }
}

DrawList::Batch& DrawList::BatchFor(const Paint& paint, const Area& bounds) {
    const auto liesUnder = [&](const Area& area) { return area.Overlaps(bounds); };
    size_t chosen = used;
    // Searches from the newest batch back. A match is taken even if it overlaps, since quads added
    // later to a batch are drawn later. A different batch that overlaps ends the search, because
    // joining anything older would put the patch under it. With batches A, B and a patch painted
    // like A, the patch joins A only if it touches nothing in B.
    for (size_t i = used; i-- > 0;) {
        if (batches[i].paint == paint) chosen = i;
        if (chosen == i || std::ranges::any_of(batches[i].covered, liesUnder)) break;
    }
    if (chosen == used) {
        // Reuses a spare batch if there is one. Growing the vector can move the batches, so a
        // returned reference holds only until the next call.
        if (++used > batches.size()) batches.emplace_back();
        batches[chosen].paint = paint;
    }
    batches[chosen].covered.push_back(bounds);
    return batches[chosen];
}

Material DrawList::MaterialFor(const Paint& paint) {
    Material material = Material::Flat(paint.texture);
    material.blend = paint.blend;
    // A mask decides the shader even when there is no texture; "Plain" is for paint with neither.
    if (paint.mask) {
        material.shader = Shader::Load("Masked");
        material.SetTexture("_MaskTex", paint.mask);
    } else if (!paint.texture) {
        material.shader = Shader::Load("Plain");
    }
    return material;
}

// A picture that a camera drew is laid on only where it holds anything, as blended the rest would change
// nothing: each shader here multiplies by the picture. Most of an eye's picture in the goggle layout is
// clear, and stretching both over a full-HD screen took a quarter of a frame's processor time.
void DrawList::Flush(RenderPass& pass, const Mat4& pixelsToWorld) {
    for (Batch& batch : std::span(batches).first(std::exchange(used, 0))) {
        const auto* drawn = dynamic_cast<const RenderTexture*>(batch.paint.texture.get());
        // An opaque batch replaces what lies below even where the picture is clear, so it is not
        // trimmed.
        const auto* painted =
            drawn && batch.paint.blend != Blend::Opaque && !Sketch::IsTaking() ? drawn->Painted() : nullptr;
        if (painted) batch.vertices = OnlyPainted(batch.vertices, *drawn, *painted);
        Guard([&] { pass.DrawQuads(batch.vertices, MaterialFor(batch.paint), pixelsToWorld); });
        // Resetting the paint lets go of its textures, while clearing the vectors keeps their
        // capacity.
        batch.paint = {};
        batch.vertices.clear();
        batch.covered.clear();
    }
}

}  // namespace engine
