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

const std::vector<PixelArea>* RenderTexture::Painted() const {
    return painted && paintedRevision == Revision() ? &*painted : nullptr;
}

void RenderTexture::NoteCleared() const {
    painted.emplace();
    paintedRevision = Revision();
}

void RenderTexture::NotePainted(std::span<const PixelArea> areas) const {
    const auto* known = Painted();
    if (!known || !known->empty()) return NotePaintedAll();
    painted.emplace(areas.begin(), areas.end());
}

void RenderTexture::NotePaintedLike(const RenderTexture& other) const {
    const auto* known = other.Painted();
    if (!known) return NotePaintedAll();
    painted = *known;
    paintedRevision = Revision();
}

}  // namespace engine
