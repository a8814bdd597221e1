#pragma once

#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/key.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger on the screen. It is listed for one last frame with the phase Ended or Cancelled.
struct Touch {
    int fingerId = 0;  // the same for as long as the finger stays down; never negative
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{};
    glm::vec2 delta{};  // since the previous frame
};

// The keyboard, mouse and touch screen as they stand in this frame. The answers change only between
// frames, so every component sees the same. Positions are screen pixels from the bottom left corner.
class Input {
public:
    static constexpr float wheelNotch = 0.1f;  // what one notch away from the player adds to Wheel()

    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    // Pressed in this frame, or repeated by being held: what editing text goes by.
    static bool WasTyped(Key key);
    // The characters entered in this frame, as UTF-8.
    static const std::string& TypedText();

    static bool IsHeld(MouseButton button);
    static bool WasPressed(MouseButton button);
    static bool WasReleased(MouseButton button);
    // Lies off the screen until the mouse has been seen.
    static glm::vec2 MousePosition();
    static float Wheel();

    // In the order in which the fingers came down.
    static std::span<const Touch> Touches();

    // "Mouse ScrollWheel" or a registered VirtualAxis; 0 for any other name.
    static float Axis(std::string_view name);
};

// Where the host or a test reports what the player did. Reports wait, in order, for the next frame. No
// press is lost however short it is: what would undo a change within one frame waits one frame more.
class InputFeed {
public:
    // Reporting a held key as down again repeats it.
    static void SetKey(Key key, bool down);
    static void Type(std::string text);

    static void SetMouseButton(MouseButton button, bool down);
    static void MoveMouse(glm::vec2 position);
    static void TurnWheel(float notches);

    // `phase` is any but Stationary.
    static void SetTouch(int fingerId, TouchPhase phase, glm::vec2 position);

    // Lets go of every key, button and finger, for when the window loses the focus.
    static void ReleaseAll();

    // Makes the waiting reports the state of the frame that begins.
    static void BeginFrame();
};

}  // namespace engine
