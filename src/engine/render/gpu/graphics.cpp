#include "engine/render/gpu/graphics.h"

#include <fstream>

#include <GLES3/gl3.h>
#include <unistd.h>

#include "engine/render/gpu/render_texture.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/gpu/smooth_layer.h"
#include "engine/render/models/mesh.h"
#include "engine/render/render_pass.h"
#include "engine/render/screen.h"
#include "engine/render/shapes/geometry.h"

namespace engine {
namespace {

bool drawing = false;
std::uint64_t frameNumber = 0;

// The memory that the process holds, by the system's count; 0 if it cannot be read.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t residentPages = 0;
    statm >> size >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A software driver compiles code for each combination of shader, blending, texture and vertex layout when
// it first meets it, which takes longer than a frame. These are the ones that may first turn up in the
// middle of a flight, with a shot, an explosion or a gift.
void RehearseModels(RenderPass& pass) {
    Geometry triangle;
    triangle.AddTriangle({Vec3(0)}, {axis::up}, {axis::right});
    const Mesh mesh(triangle);
    const std::array<Vertex, 4> quad{{{Vec3(0)}, {axis::up}, {Vec3(1, 1, 0)}, {axis::right}}};

    Material material;
    pass.DrawMesh(mesh, material, Mat4(1));
    material.blend = Blend::Transparent;
    for (const auto& texture : {std::shared_ptr<Texture>(),
                                std::make_shared<Texture>(8, 8, Texture::Format::Rgba, modelSampling)}) {
        material.texture = texture;
        pass.DrawMesh(mesh, material, Mat4(1));
        pass.DrawQuads(quad, material);
    }
    // Particles: pictures without smaller copies, blended either way.
    material.texture = std::make_shared<Texture>(8, 8);
    for (const Blend blend : {Blend::Transparent, Blend::Additive}) {
        material.blend = blend;
        pass.DrawQuads(quad, material);
    }
    material.shader = Shader::Load("Progress");
    material.blend = Blend::Transparent;
    pass.DrawMesh(mesh, material, Mat4(1));
    pass.DrawQuads(quad, Material::Flat(std::make_shared<Texture>(8, 8, Texture::Format::Coverage)));  // text
}

// The same for the veils and round masks of the UI.
void RehearseFlatArt() {
    const auto sprites = std::make_shared<Texture>(12, 12);  // sampled as sprite pages are
    const RenderTexture destination(12, 12);
    for (const char* name : {"Plain", "Masked"}) {
        Material material = Material::Flat();
        material.shader = Shader::Load(name);
        material.SetTexture("_MaskTex", sprites);
        RenderPass::Blit(sprites, destination, material);
    }
}

// The same for the snow of a failing video signal.
void RehearseImageEffects() {
    const auto source = std::make_shared<RenderTexture>(12, 12);
    const RenderTexture destination(12, 12);
    for (const char* name : {"Distortion", "FilmGrain"}) {
        Material effect = Material::Effect(name);
        effect.SetTexture("_NoiseTex", Texture::Noise());
        RenderPass::Blit(source, destination, effect);
    }
}

}  // namespace

void Graphics::Start() {
    drawing = true;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
    RenderPass::Rehearse(RehearseModels);
    RehearseFlatArt();
    RehearseImageEffects();
}

void Graphics::Stop() {
    drawing = false;
    GpuObject::ForgetAll();
}

bool Graphics::IsOn() {
    return drawing;
}

void Graphics::Present() {
    if (!drawing) return;
    const int width = Screen::Width();
    const int height = Screen::Height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Screen::Target()->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Graphics::Flush() {
    if (drawing) glFlush();
}

void Graphics::Finish() {
    if (drawing) glFinish();
}

void Graphics::Clear(unsigned framebuffer, std::span<const PixelArea> parts, const Color& color,
                     unsigned buffers) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelArea& part : parts) {
        glScissor(part.min.x, part.min.y, part.Size().x, part.Size().y);
        glClear(buffers);
    }
}

void Graphics::CountFrame() {
    ++frameNumber;
}

std::uint64_t Graphics::FrameNumber() {
    return frameNumber;
}

// A software driver holds on to what its recent batches used until it needs those batches again, and
// it takes the first idle one. Small batches, each cleared and sent on its own, make it take back the
// others while the first are still busy, and so let go. Each batch beyond those it has makes it keep one
// more for good, so they stop once the process has shrunk by half of what was freed.
void Graphics::ReleaseUndrawn(std::uint64_t since) {
    if (!drawing) return;
    const std::size_t residentBefore = ResidentBytes();
    const std::size_t released = Texture::ReleaseUndrawn(since) + SmoothLayer::ReleaseUnused(since);
    if (released == 0) return;

    constexpr int mostBatches = 64;
    const RenderTexture speck(1, 1);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, speck.Framebuffer());
    glDisable(GL_SCISSOR_TEST);
    for (int batch = 0; batch < mostBatches && residentBefore < ResidentBytes() + released / 2; ++batch) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
}

}  // namespace engine
