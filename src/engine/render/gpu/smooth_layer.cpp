/*
 * Keeps multisampled buffers for drawing models and turns them into something a material can show.
 * For finds or makes the layer for a target's size; then come Begin, the drawing, End and Resolve,
 * in that order. What End records decides how little the next clear Begin has to wipe. Buffers are
 * made when first asked for, and ReleaseUnused drops layers by the frame number that For stamps on
 * them.
 */
#include "engine/render/gpu/smooth_layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <GLES3/gl31.h>

#include "engine/render/gpu/graphics.h"

namespace engine {
namespace {

constexpr int samples = 4;
constexpr std::size_t sizesKept = 4;  // the screen, the eyes, the map, and one to spare
// A layer of more pixels than the picture the game is laid out for is reduced to that many.
constexpr double largestLayerPixels = 1136.0 * 640.0;

// Both sides shrink by the square root of the ratio of pixels, which keeps the shape. A target of
// 2272 x 1280 has four times the limit, so the scale is 0.5 and the layer 1136 x 640. A very thin
// target still keeps one pixel a side.
glm::ivec2 LayerSize(int width, int height) {
    const double pixels = static_cast<double>(width) * height;
    if (pixels <= largestLayerPixels) return {width, height};
    const double scale = std::sqrt(largestLayerPixels / pixels);
    return {std::max(1, static_cast<int>(std::lround(width * scale))),
            std::max(1, static_cast<int>(std::lround(height * scale)))};
}

bool CanReadSamples() {
    GLint minorVersion = 0;
    glGetIntegerv(GL_MINOR_VERSION, &minorVersion);
    return minorVersion >= 1;
}

std::vector<std::shared_ptr<SmoothLayer>>& Layers() {
    static std::vector<std::shared_ptr<SmoothLayer>> layers;
    return layers;
}

}  // namespace

std::shared_ptr<SmoothLayer> SmoothLayer::For(const RenderTexture& target) {
    auto& layers = Layers();
    auto found = std::ranges::find_if(layers, [&](const auto& layer) {
        return layer->scratch->Width() == target.Width() && layer->scratch->Height() == target.Height();
    });
    if (found == layers.end()) {
        // All go at once, not just the oldest. A caller that still holds a layer keeps it alive
        // through its own pointer.
        if (layers.size() == sizesKept) layers.clear();
        found = layers.insert(layers.end(), std::make_shared<SmoothLayer>(target.Width(), target.Height()));
    }
    (*found)->lastUsed = Graphics::FrameNumber();
    return *found;
}

std::size_t SmoothLayer::ReleaseUnused(std::uint64_t since) {
    constexpr std::size_t bytesPerSample = 4 + 4;  // colour and depth
    std::size_t released = 0;
    std::erase_if(Layers(), [&](const auto& layer) {
        if (layer->lastUsed >= since) return false;
        // Buffers that were never made count for nothing. A full layer of 1136 x 640 counts 8
        // bytes x 4 samples x 727040 pixels, or 23265280.
        if (layer->framebuffer.Exists()) {
            released += bytesPerSample * samples * static_cast<std::size_t>(layer->size.x) *
                        static_cast<std::size_t>(layer->size.y);
        }
        if (layer->picture && layer->picture->IsUploaded()) {
            released += std::size_t{Bitmap::bytesPerPixel} * static_cast<std::size_t>(layer->size.x) *
                        static_cast<std::size_t>(layer->size.y);
        }
        return true;
    });
    return released;
}

// `scratch` has the target's full size even when the layer is reduced. For matches layers by it,
// and Scale and IsReduced compare `size` with it.
SmoothLayer::SmoothLayer(int width, int height)
    : scratch(std::make_shared<RenderTexture>(width, height, Texture::Format::Rgba)),
      size(LayerSize(width, height)) {}

Vec2 SmoothLayer::Scale() const {
    return Vec2(size) / Vec2(scratch->Width(), scratch->Height());
}

// Rounds outwards, so that a layer pixel covered only in part is included. At scale 0.5, an area
// from 3 to 6 becomes 1.5 to 3, so 1 to 3, and 0 to 4 with a margin of 1.
PixelArea SmoothLayer::ToLayer(const PixelArea& area, int margin) const {
    const Vec2 scale = Scale();
    const PixelArea grown{glm::ivec2(glm::floor(Vec2(area.min) * scale)) - margin,
                          glm::ivec2(glm::ceil(Vec2(area.max) * scale)) + margin};
    return grown.Within({{0, 0}, size});
}

const std::shared_ptr<RenderTexture>& SmoothLayer::Picture() {
    if (!picture) picture = std::make_shared<RenderTexture>(size.x, size.y, Texture::Format::Rgba);
    return picture;
}

unsigned SmoothLayer::Framebuffer() {
    if (framebuffer.Exists()) return framebuffer.Id();
    drawnOn.reset();  // new buffers hold anything

    // The attachments below, and those in AttachRenderbuffer, go to whatever is bound for reading,
    // so this comes first. The binding for drawing is left alone.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    AttachRenderbuffer(depth, GL_DEPTH_COMPONENT32F,
                       GL_DEPTH_ATTACHMENT);  // quicker in software than 24 bits
    if (CanReadSamples()) {
        constexpr GLenum kind = GL_TEXTURE_2D_MULTISAMPLE;
        glBindTexture(kind, readableColor.Id());
        // The last argument fixes the sample positions, which OpenGL ES demands when a
        // multisampled texture shares a framebuffer with a renderbuffer, here the depth.
        glTexStorage2DMultisample(kind, samples, GL_RGBA8, size.x, size.y, GL_TRUE);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, kind, readableColor.Id(), 0);
    } else {
        AttachRenderbuffer(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    return framebuffer.Id();
}

void SmoothLayer::Begin(const std::optional<Color>& background) {
    const Color color = background.value_or(colors::clear);
    const PixelArea whole{{0, 0}, size};
    // A background with any opacity has to reach every pixel, so the whole layer is cleared then,
    // as it is when what was drawn on is unknown.
    filled = color.a > 0;
    Graphics::Clear(Framebuffer(),
                    !filled && drawnOn ? FewRectanglesAround(*drawnOn, whole) : std::vector<PixelArea>{whole},
                    color, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The areas must cover everything drawn since Begin: the next clear Begin wipes only around them,
// and anything left out would show through in a later frame.
void SmoothLayer::End(std::span<const PixelArea> areas) {
    // The background covers the whole layer, so no list of areas would do; none means all of it.
    if (filled) return drawnOn.reset();
    drawnOn.emplace();
    for (const PixelArea& area : areas) drawnOn->push_back(ToLayer(area));
}

Material SmoothLayer::Resolve() {
    // Framebuffer makes this texture only where shaders can read samples, so its existence picks
    // the path. No copy is made: the material reads the texture left bound to unit 0.
    if (readableColor.Exists()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, readableColor.Id());
        return Material::Effect("Resolve");
    }
    // OpenGL ES resolves samples only between equal rectangles and cannot stretch on the way, so a
    // reduced layer goes to a texture of its own size.
    const auto& resolved = IsReduced() ? Picture() : scratch;
    // A blit obeys the scissor, which would cut the copy down to the last clip.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved->Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    resolved->NotePaintedAll();
    Material copy = Material::Effect("Copy");
    copy.texture = resolved;
    return copy;
}

void SmoothLayer::AttachRenderbuffer(GpuObject& buffer, unsigned storage, unsigned attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace engine
