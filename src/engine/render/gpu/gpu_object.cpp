/*
 * Makes and deletes GL objects by kind, and tells by a context number whether an id still means
 * anything.
 */
#include "engine/render/gpu/gpu_object.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Starts at 1, so that the 0 of an object not yet made or already released never matches.
int currentContext = 1;

}  // namespace

bool GpuObject::Exists() const {
    return context == currentContext;
}

// A new object comes without contents, so a caller that must fill it asks Exists() first, as
// RenderTexture::Framebuffer() does.
unsigned GpuObject::Id() {
    if (Exists()) return id;
    switch (kind) {
        case Kind::Texture:
            glGenTextures(1, &id);
            break;
        case Kind::Buffer:
            glGenBuffers(1, &id);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &id);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &id);
            break;
        case Kind::Program:
            id = glCreateProgram();
            break;
    }
    context = currentContext;
    return id;
}

// An id from a context that is gone is left alone: the same number may name another object in the
// present one.
void GpuObject::Release() {
    if (!Exists()) return;
    switch (kind) {
        case Kind::Texture:
            glDeleteTextures(1, &id);
            break;
        case Kind::Buffer:
            glDeleteBuffers(1, &id);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &id);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &id);
            break;
        case Kind::Program:
            glDeleteProgram(id);
            break;
    }
    context = 0;
}

void GpuObject::ForgetAll() {
    ++currentContext;
}

}  // namespace engine
