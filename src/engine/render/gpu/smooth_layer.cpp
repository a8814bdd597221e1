#include "engine/render/gpu/smooth_layer.h"

#include <vector>

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int samples = 4;
constexpr std::size_t sizesKept = 4;  // the screen, the eyes, the map, and one to spare

}  // namespace

std::shared_ptr<SmoothLayer> SmoothLayer::For(const RenderTexture& target) {
    static std::vector<std::shared_ptr<SmoothLayer>> layers;
    for (const auto& layer : layers) {
        if (layer->scratch->Width() == target.Width() && layer->scratch->Height() == target.Height())
            return layer;
    }
    if (layers.size() == sizesKept) layers.clear();
    return layers.emplace_back(std::make_shared<SmoothLayer>(target.Width(), target.Height()));
}

SmoothLayer::SmoothLayer(int width, int height) : scratch(std::make_shared<RenderTexture>(width, height)) {}

unsigned SmoothLayer::Framebuffer() {
    if (framebuffer.Exists()) return framebuffer.Id();

    const auto attach = [&](GpuObject& buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, scratch->Width(),
                                         scratch->Height());
        glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT32F, GL_DEPTH_ATTACHMENT);  // a tenth quicker than 24 bits in software
    return framebuffer.Id();
}

void SmoothLayer::Resolve(const PixelArea& area, const RenderTexture& destination) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    glBlitFramebuffer(area.min.x, area.min.y, area.max.x, area.max.y, area.min.x, area.min.y, area.max.x,
                      area.max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
