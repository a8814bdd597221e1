#include "engine/render/gpu/render_texture.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/gpu/graphics.h"

namespace engine {

unsigned RenderTexture::Framebuffer() const {
    MakeOwedCopy();
    if (!framebuffer.Exists()) {
        // Through the binding for reading, so that asking never redirects what is being drawn.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Bind(), 0);
    }
    return framebuffer.Id();
}

void RenderTexture::CopyTo(const RenderTexture& destination) const {
    // Asked for first, as making a framebuffer binds it for reading.
    const unsigned from = Framebuffer();
    const unsigned to = destination.Framebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const int width = destination.Width();
    const int height = destination.Height();
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    destination.NotePaintedLike(*this);
}

// A picture that is owed a copy is held by the one that owes it, so only the one that owes can go first, and
// it makes the copy before it does.
RenderTexture::~RenderTexture() {
    if (Graphics::IsOn()) MakeOwedCopy();
    if (owedCopy) owedCopy->owedBy = nullptr;
}

void RenderTexture::CopyLater(std::shared_ptr<const RenderTexture> destination) const {
    MakeOwedCopy();
    destination->MakeOwedCopy();
    destination->owedBy = this;
    destination->NotePaintedLike(*this);  // nothing is drawn into either before the copy is made
    owedCopy = std::move(destination);
}

// It may be owed while a drawing is being set up, so it leaves as it found them the framebuffers and the
// scissor that the copy uses.
void RenderTexture::MakeOwedCopy() const {
    if (owedBy) owedBy->MakeOwedCopy();
    const auto destination = std::exchange(owedCopy, nullptr);
    if (!destination) return;
    destination->owedBy = nullptr;
    GLint reading = 0;
    GLint drawing = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    const bool confined = glIsEnabled(GL_SCISSOR_TEST);
    CopyTo(*destination);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawing);
    if (confined) glEnable(GL_SCISSOR_TEST);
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
