/*
 * Routes SDL events to the engine's InputFeed, one call to Handle per event. Mouse positions, in
 * window units, and finger positions, already fractions of the window, both pass through ToPixels,
 * which turns them into pixels counted from the bottom. SetWindowSize has to follow each change of
 * the window, since the conversion uses the last sizes it was given.
 */
#include "host/input_events.h"

#include <algorithm>

#include <SDL_events.h>

#include "engine/input/input.h"

namespace host {
namespace {

using engine::InputFeed;
using engine::Key;
using engine::MouseButton;
using engine::TouchPhase;

// Letters are mapped by distance, so D, three after A, becomes Key::A + 3; both enumerations must
// run from A to Z without gaps. Scancodes name a key's position, not its letter on the layout;
// typed text comes through SDL_TEXTINPUT.
Key ToKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    static const std::map<SDL_Scancode, Key> keys = {
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},
        {SDL_SCANCODE_MINUS, Key::Minus},
        {SDL_SCANCODE_EQUALS, Key::Equals},
        {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
        {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
    };
    const auto found = keys.find(code);
    return found == keys.end() ? Key::None : found->second;
}

void SetButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_LEFT) InputFeed::SetMouseButton(MouseButton::Left, down);
    if (event.button == SDL_BUTTON_RIGHT) InputFeed::SetMouseButton(MouseButton::Right, down);
    if (event.button == SDL_BUTTON_MIDDLE) InputFeed::SetMouseButton(MouseButton::Middle, down);
}

}  // namespace

void InputEvents::SetWindowSize(glm::ivec2 units, glm::ivec2 pixels) {
    unitSize = units;
    pixelSize = pixels;
}

void InputEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            InputFeed::SetKey(ToKey(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            InputFeed::Type(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            MoveMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The press carries its own position, which is set first so that the button acts there
            // and not at the last motion.
            MoveMouse(event.button.x, event.button.y);
            SetButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            InputFeed::TurnWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_WINDOWEVENT:
            // Releases may go unreported once another window has the focus, and keys would seem
            // held down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
            break;
        default:
            break;
    }
}

void InputEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A finger that is already known keeps the number it has, as emplace does not overwrite.
    if (event.type == SDL_FINGERDOWN) fingerIds.emplace(event.fingerId, FreeFingerId());
    const auto finger = fingerIds.find(event.fingerId);
    if (finger == fingerIds.end()) return;

    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    InputFeed::SetTouch(finger->second, phase, ToPixels({event.x, event.y}));
    if (phase == TouchPhase::Ended) fingerIds.erase(finger);
}

// Takes the lowest number not in use: with 0 and 1 down, lifting 0 gives the next finger 0 while
// the other keeps 1.
int InputEvents::FreeFingerId() const {
    int id = 0;
    while (std::ranges::any_of(fingerIds, [&](const auto& finger) { return finger.second == id; })) ++id;
    return id;
}

// In a window of 800 by 600 units and 1600 by 1200 pixels, the top left unit gives (1, 1199).
// Without the half unit its height would be 1200, one past the top row.
void InputEvents::MoveMouse(int x, int y) const {
    constexpr float toCentre = 0.5f;  // of the unit that the pointer is on
    InputFeed::MoveMouse(ToPixels((glm::vec2(x, y) + toCentre) / unitSize));
}

glm::vec2 InputEvents::ToPixels(glm::vec2 fraction) const {
    return glm::vec2(fraction.x, 1 - fraction.y) * pixelSize;
}

}  // namespace host
