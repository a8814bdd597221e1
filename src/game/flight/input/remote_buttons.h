#pragma once

#include <string>

namespace game {

// The ids under which the settings remember a remote button, and what the player knows them by. 0 means none.
// The desktop's keys have ids of their own; a gamepad's or a transmitter's buttons are counted from
// `firstOfJoystick`. An id from anywhere else is shown as it is.
namespace remote_buttons {

constexpr int space = 1;
constexpr int r = 2;
constexpr int m = 3;
constexpr int firstOfJoystick = 100;

// "Space", "R", "Button 6", in the current language.
std::string Name(int id);

}  // namespace remote_buttons
}  // namespace game
