#pragma once

#include <cstdint>
#include <map>

#include <glm/vec2.hpp>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace host {

// Turns the window's keyboard, mouse and touch events into the engine's input. The system measures from
// the top left in window units; the engine wants pixels from the bottom left.
class InputEvents {
public:
    void SetWindowSize(glm::ivec2 units, glm::ivec2 pixels);
    void Handle(const SDL_Event& event);

private:
    void HandleFinger(const SDL_TouchFingerEvent& event);
    int FreeFingerId() const;
    void MoveMouse(int x, int y) const;
    // `fraction` runs from 0 to 1 across and down the window.
    glm::vec2 ToPixels(glm::vec2 fraction) const;

    glm::vec2 unitSize{1, 1};
    glm::vec2 pixelSize{1, 1};
    std::map<int64_t, int> fingerIds;  // the system's ids are arbitrary; the engine's count from 0
};

}  // namespace host
