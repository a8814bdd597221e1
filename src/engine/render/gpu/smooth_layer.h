#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/gpu/pixel_area.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/render/material.h"

namespace engine {

// The multisampled colour and depth buffers that models are drawn into. Without a GPU, four samples cost
// twice as much as one, so video and UI never pass through here. Targets of one size share a layer.
//
// A large target gets a layer of fewer pixels, of the same shape, that is stretched over it: no more than the
// picture the game is laid out for has. At full HD the smoothed edges of models and the soft particles, drawn
// in 1137 × 640 and stretched, are hard to tell from those drawn at full size, while the samples at full size
// would cost a software driver more than all else.
class SmoothLayer {
public:
    static std::shared_ptr<SmoothLayer> For(const RenderTexture& target);
    // Lets go of the layers that no frame from `since` on has used. Answers the bytes of their buffers.
    static std::size_t ReleaseUnused(std::uint64_t since);

    // Of the target.
    SmoothLayer(int width, int height);

    bool IsReduced() const { return size.x != scratch->Width() || size.y != scratch->Height(); }
    // The layer's pixels to one of the target, along each side.
    Vec2 Scale() const;
    // The layer's pixels that cover an area of the target's, and `margin` more all round.
    PixelArea ToLayer(const PixelArea& area, int margin = 0) const;

    unsigned Framebuffer();
    // Makes the layer the target of drawing, all in `background` or else clear, and clears its depth.
    // Clearing costs a software driver about as much as a frame's models, so the layer is kept clear
    // where nothing was drawn, and only a few rectangles around what was drawn on last time are cleared.
    void Begin(const std::optional<Color>& background);
    // Tells what has been drawn on since `Begin`, in the target's pixels.
    void End(std::span<const PixelArea> drawnOn);
    // A material that shows what was drawn, pixel for pixel of the layer. It must be drawn with before any
    // other is. Its texture, if it has one, is `Picture` of a reduced layer.
    Material Resolve();
    // Of a reduced layer: a plain texture of its size, for what was drawn, ready to be stretched.
    const std::shared_ptr<RenderTexture>& Picture();
    // A plain texture of the layer's size, for use within one step.
    const std::shared_ptr<RenderTexture>& Scratch() const { return scratch; }

private:
    void AttachRenderbuffer(GpuObject& buffer, unsigned storage, unsigned attachment) const;

    std::shared_ptr<RenderTexture> scratch;
    glm::ivec2 size;  // the layer's own pixels
    std::shared_ptr<RenderTexture> picture;
    GpuObject framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject depth{GpuObject::Kind::Renderbuffer};
    // From OpenGL ES 3.1 on a shader can read the samples, which saves a pass over the whole picture.
    GpuObject readableColor{GpuObject::Kind::Texture};
    GpuObject color{GpuObject::Kind::Renderbuffer};
    std::uint64_t lastUsed = 0;  // the number of the frame
    // What was drawn on since the layer was last clear, in its own pixels; nothing is all of it.
    std::optional<std::vector<PixelArea>> drawnOn;
    bool filled = false;  // by `Begin`, with a colour that is not clear
};

}  // namespace engine
