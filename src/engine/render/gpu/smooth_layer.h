#pragma once

#include <memory>

#include "engine/render/gpu/pixel_area.h"
#include "engine/render/gpu/render_texture.h"

namespace engine {

// The multisampled colour and depth buffers that models are drawn into. Without a GPU, four samples cost
// twice as much as one, so video and UI never pass through here, and only the part that models cover is
// read back. Targets of one size share a layer.
class SmoothLayer {
public:
    static std::shared_ptr<SmoothLayer> For(const RenderTexture& target);

    SmoothLayer(int width, int height);

    unsigned Framebuffer();
    // Averages the samples of `area` into the same pixels of `destination`.
    void Resolve(const PixelArea& area, const RenderTexture& destination);
    // A texture of the layer's size, to resolve into when the result is to be blended.
    const std::shared_ptr<RenderTexture>& Scratch() const { return scratch; }

private:
    std::shared_ptr<RenderTexture> scratch;
    GpuObject framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject color{GpuObject::Kind::Renderbuffer};
    GpuObject depth{GpuObject::Kind::Renderbuffer};
};

}  // namespace engine
