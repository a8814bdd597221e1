#pragma once

#include <memory>
#include <vector>

#include "engine/render/gpu/vertex.h"
#include "engine/render/material.h"
#include "engine/ui/canvas/placement.h"
#include "engine/ui/graphics/polygon.h"

namespace engine {

class RenderPass;
class Sprite;

// What one mask lets through, and the masks around it.
struct Clip {
    const Clip* outer = nullptr;
    Placement fromPixels;            // into the mask's node
    Area area;                       // in the mask's node
    const Sprite* sprite = nullptr;  // its alpha shapes the area
};

// Gathers the quads of a canvas, in screen pixels and back to front, into few draw calls. A patch joins an
// earlier batch of the same texture whenever nothing drawn in between lies under it. Masks cut the quads
// themselves, so they cost neither a batch nor a pixel.
class DrawList {
public:
    void Add(const Patch& patch, const Placement& toPixels, const Color& color, Blend blend,
             const Clip* clip);

    // Draws what was added, and empties the list.
    void Flush(RenderPass& pass, const Mat4& pixelsToWorld);

    size_t BatchCount() const { return used; }

private:
    struct Paint {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Texture> mask;
        Blend blend = Blend::Transparent;

        bool operator==(const Paint&) const = default;
    };

    struct Batch {
        Paint paint;
        std::vector<Vertex> vertices;
        std::vector<Area> covered;
    };

    Batch& BatchFor(const Paint& paint, const Area& bounds);
    void DropBatchesUnder(const Area& cover);
    void Cut(const Clip& clip);
    static Material MaterialFor(const Paint& paint);

    std::vector<Batch> batches;  // those from `used` on only keep their memory for the next frame
    size_t used = 0;
    Polygon polygon;
};

}  // namespace engine
