/*
 * Sets up a surfaceless EGL context, makes it current and starts Graphics on it; the destructor
 * undoes this in reverse.
 */
#include "engine/render/gpu/offscreen_context.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/render/gpu/graphics.h"

namespace engine {

OffscreenContext::OffscreenContext() {
    constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // `context` stays null if any step fails, so the one check below covers them all.
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    }
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        throw std::runtime_error(
            "no offscreen OpenGL ES 3 context: install libegl-mesa0 and libgl1-mesa-dri");
    }
    Graphics::Start();
}

// The display stays initialised: closing it unloads the driver, whose own tables then look like leaks.
OffscreenContext::~OffscreenContext() {
    // Stopped first, so that objects destroyed later make no GL calls for a context that is gone.
    Graphics::Stop();
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

}  // namespace engine
