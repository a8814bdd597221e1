/*
 * Turns held keys into gradually moving sticks and key presses into remote buttons. The stick
 * positions are kept between calls, and each call moves them towards where the keys point by an
 * amount that depends on the time passed.
 */
#include "host/remote/keyboard_remote.h"

#include <algorithm>

#include "engine/input/input.h"

namespace host {
namespace {

using engine::Input;
using engine::Key;

constexpr float secondsToFullStick = 0.25f;
constexpr float secondsBackToCentre = 0.08f;

struct StickKeys {
    float Sticks::*stick;
    Key more;
    Key less;
};

constexpr StickKeys stickKeys[] = {{&Sticks::forward, Key::Up, Key::Down},
                                   {&Sticks::right, Key::Right, Key::Left},
                                   {&Sticks::climb, Key::W, Key::S},
                                   {&Sticks::turn, Key::D, Key::A}};

constexpr std::pair<Key, int> buttonKeys[] = {
    {Key::Space, buttons::space}, {Key::R, buttons::r}, {Key::M, buttons::m}};

// Moves at the faster rate while the target lies towards or beyond the centre. In 0.016 seconds a
// full stick falls from 1 to 0.8 once released, while a centred one rises only to 0.064. Clamping
// the target to the reach makes the stick stop exactly on it. `seconds` must not be negative.
float Ramp(float stick, float target, float seconds) {
    const bool isReturning = (target - stick) * stick < 0;
    const float reach = seconds / (isReturning ? secondsBackToCentre : secondsToFullStick);
    return std::clamp(target, stick - reach, stick + reach);
}

}  // namespace

RemoteReading KeyboardRemote::Read(float seconds) {
    for (const auto& [stick, more, less] : stickKeys) {
        // Opposite keys held together cancel out to the centre.
        const int target = int{Input::IsHeld(more)} - int{Input::IsHeld(less)};
        sticks.*stick = Ramp(sticks.*stick, static_cast<float>(target), seconds);
    }
    RemoteReading reading{sticks};
    for (const auto& [key, button] : buttonKeys) {
        if (Input::WasPressed(key)) reading.pressedButtons.push_back(button);
    }
    return reading;
}

}  // namespace host
