#include "engine/ui/canvas/draw_list.h"

#include <algorithm>
#include <utility>

#include "engine/render/gpu/shader.h"
#include "engine/render/render_pass.h"
#include "engine/scene/log.h"
#include "engine/ui/graphics/sprite.h"

namespace engine {
namespace {

const Clip* InnermostWithSprite(const Clip* clip) {
    while (clip && !clip->sprite) clip = clip->outer;
    return clip;
}

}  // namespace

void DrawList::Add(const Patch& patch, const Placement& toPixels, const Color& color, Blend blend,
                   const Clip* clip) {
    if (patch.quads.empty()) return;
    const Area bounds = toPixels.Apply(patch.bounds);

    bool needsCutting = false;
    for (const Clip* mask = clip; mask; mask = mask->outer) {
        const Area inMask = mask->fromPixels.Apply(bounds);
        if (!inMask.Overlaps(mask->area)) return;
        needsCutting |= inMask.Within(mask->area) != inMask;
    }

    const Clip* shaped = InnermostWithSprite(clip);
    if (patch.opaque && color.a >= 1 && !shaped && blend == Blend::Transparent) blend = Blend::Opaque;
    if (blend == Blend::Opaque && patch.quads.size() == 1 && toPixels.IsUpright() && !needsCutting) {
        DropBatchesUnder(bounds);
    }
    Batch& batch = BatchFor({patch.texture, shaped ? shaped->sprite->texture : nullptr, blend}, bounds);
    const PackedColor packed(color);
    const auto addQuad = [&](const Quad& quad) {
        for (const auto& [position, uv] : quad) {
            Vertex& vertex = batch.vertices.emplace_back(Vec3(position, 0), uv, packed);
            if (!shaped) continue;
            vertex.uv2 = shaped->sprite->uvs.At(shaped->area.FractionOf(shaped->fromPixels.Apply(position)));
        }
    };

    for (Quad quad : patch.quads) {
        for (Corner& corner : quad) corner.position = toPixels.Apply(corner.position);
        if (!needsCutting) {
            addQuad(quad);
            continue;
        }
        polygon.Reset(quad);
        for (const Clip* mask = clip; mask; mask = mask->outer) Cut(*mask);
        SplitIntoQuads(polygon.Corners(), addQuad);
    }
}

void DrawList::Cut(const Clip& clip) {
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
        if (std::ranges::all_of(batch.covered, isHidden)) batch.vertices.clear();
    }
}

DrawList::Batch& DrawList::BatchFor(const Paint& paint, const Area& bounds) {
    const auto liesUnder = [&](const Area& area) { return area.Overlaps(bounds); };
    size_t chosen = used;
    for (size_t i = used; i-- > 0;) {
        if (batches[i].paint == paint) chosen = i;
        if (chosen == i || std::ranges::any_of(batches[i].covered, liesUnder)) break;
    }
    if (chosen == used) {
        if (++used > batches.size()) batches.emplace_back();
        batches[chosen].paint = paint;
    }
    batches[chosen].covered.push_back(bounds);
    return batches[chosen];
}

Material DrawList::MaterialFor(const Paint& paint) {
    Material material = Material::Flat(paint.texture);
    material.blend = paint.blend;
    if (paint.mask) {
        material.shader = Shader::Load("Masked");
        material.SetTexture("_MaskTex", paint.mask);
    } else if (!paint.texture) {
        material.shader = Shader::Load("Plain");
    }
    return material;
}

void DrawList::Flush(RenderPass& pass, const Mat4& pixelsToWorld) {
    for (Batch& batch : std::span(batches).first(std::exchange(used, 0))) {
        Guard([&] { pass.DrawQuads(batch.vertices, MaterialFor(batch.paint), pixelsToWorld); });
        batch.paint = {};
        batch.vertices.clear();
        batch.covered.clear();
    }
}

}  // namespace engine
