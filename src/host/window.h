#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/platform/application.h"

struct SDL_Window;

namespace host {

// The resizable desktop window with its OpenGL ES 3 context, which is current for as long as it lives.
class Window {
public:
    // Throws an error that tells the player what to do when there is no display or no OpenGL ES 3.
    explicit Window(const engine::Resolution& resolution);

    void SetResolution(const engine::Resolution& resolution);
    // The size in the units of the system's pointer events, which on a dense screen are not pixels.
    glm::ivec2 Size() const;
    glm::ivec2 PixelSize() const;
    void ShowFrame();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace host
