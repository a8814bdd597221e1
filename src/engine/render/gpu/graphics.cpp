#include "engine/render/gpu/graphics.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/render_texture.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/render_pass.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

bool drawing = false;

// What may first be drawn in the middle of a flight: a shot, an explosion, a gift.
void RehearseModels() {
    Material material;
    RenderPass::Rehearse(material, true);
    material.blend = Blend::Transparent;
    RenderPass::Rehearse(material, true);
    material.texture = std::make_shared<Texture>(8, 8, Texture::Format::Rgba, modelSampling);
    RenderPass::Rehearse(material, true);
    material.shader = Shader::Load("Progress");
    RenderPass::Rehearse(material, true);
}

}  // namespace

void Graphics::Start() {
    drawing = true;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
    RehearseModels();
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

void Graphics::Finish() {
    if (drawing) glFinish();
}

}  // namespace engine
