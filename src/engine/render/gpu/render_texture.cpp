#include "engine/render/gpu/render_texture.h"

#include <GLES3/gl3.h>

namespace engine {

unsigned RenderTexture::Framebuffer() const {
    if (!framebuffer.Exists()) {
        // Through the binding for reading, so that asking never redirects what is being drawn.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Bind(), 0);
    }
    return framebuffer.Id();
}

}  // namespace engine
