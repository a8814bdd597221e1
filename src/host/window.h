#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/platform/application.h"

struct SDL_Window;

namespace host {

constexpr int smallestWindowSide = 160;  // pixels: below this the menus cannot be read

// A window as large as asked, or, when the display's usable area cannot hold that, the largest of the same
// shape that it can. Each side keeps at least `smallestWindowSide` where the room allows, for a shape far
// from the room's.
engine::Resolution FitInto(engine::Resolution wanted, glm::ivec2 room);

// The resizable desktop window with its OpenGL ES 3 context, which is current for as long as it lives.
class Window {
public:
    // Throws an error that tells the player what to do when there is no display or no OpenGL ES 3.
    explicit Window(const engine::Resolution& resolution);

    // A window larger than the display is made to fit it.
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
