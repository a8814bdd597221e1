#pragma once

#include "engine/render/gpu/texture.h"

namespace engine {

// A texture that cameras and image effects draw into. It needs no depth buffer of its own: cameras
// borrow one while they draw.
class RenderTexture : public Texture {
public:
    // A picture that the driver resolves samples into is `Rgba`, as the two must then match exactly.
    RenderTexture(int width, int height, Format format = Format::Drawn) : Texture(width, height, format) {}

    // The GL framebuffer that draws into this texture.
    unsigned Framebuffer() const;

private:
    mutable GpuObject framebuffer{GpuObject::Kind::Framebuffer};
};

}  // namespace engine
