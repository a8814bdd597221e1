#include "host/window.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>
#include <glm/common.hpp>

namespace host {
namespace {

// Video, and the graphics driver with it, stays up until the program ends: the tables of a driver that has
// been unloaded look like leaks.
void StartVideo() {
    // The engine reads fingers and the mouse apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Left to itself SDL settles for a driver that shows nothing, and Wayland complains where it cannot be.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("no display was found: start the game from a desktop, or set DISPLAY");
    }
}

// The usable part of the display that a new window is centred on, without the system's bars and docks.
glm::ivec2 DisplayRoom(int displayIndex) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(displayIndex, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) {
        return glm::ivec2(std::numeric_limits<int>::max());  // nothing known: nothing to fit into
    }
    return {bounds.w, bounds.h};
}

SDL_Window* OpenWindow(engine::Resolution resolution) {
    StartVideo();
    resolution = FitInto(resolution, DisplayRoom(0));
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the window only receives finished pictures
    SDL_GL_LoadLibrary(nullptr);                // a hold on the driver beyond the window's own
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (resolution.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow("Norvane FPV", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, resolution.width,
                            resolution.height, flags);
}

}  // namespace

engine::Resolution FitInto(engine::Resolution wanted, glm::ivec2 room) {
    if (wanted.fullscreen || (wanted.width <= room.x && wanted.height <= room.y)) return wanted;
    const double scale =
        std::min(static_cast<double>(room.x) / wanted.width, static_cast<double>(room.y) / wanted.height);
    const auto fit = [&](int side, int roomSide) {
        const int scaled = static_cast<int>(side * scale);
        return std::min(std::max(scaled, smallestWindowSide), roomSide);
    };
    wanted.width = fit(wanted.width, room.x);
    wanted.height = fit(wanted.height, room.y);
    return wanted;
}

Window::Window(const engine::Resolution& resolution)
    : window(OpenWindow(resolution), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context) {
        throw std::runtime_error(fmt::format(
            "OpenGL ES 3 is not available: install your graphics driver, or Mesa's libgl1-mesa-dri ({})",
            SDL_GetError()));
    }
    // The game names its own frame rate, which waiting for the monitor would override.
    SDL_GL_SetSwapInterval(0);
}

void Window::SetResolution(const engine::Resolution& resolution) {
    SDL_SetWindowFullscreen(window.get(), resolution.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const engine::Resolution fitted =
        FitInto(resolution, DisplayRoom(SDL_GetWindowDisplayIndex(window.get())));
    SDL_SetWindowSize(window.get(), fitted.width, fitted.height);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::ShowFrame() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace host
