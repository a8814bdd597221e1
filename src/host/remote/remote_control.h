#pragma once

#include <string_view>

#include "host/remote/keyboard_remote.h"

namespace host {

// The pilot's remote controller: the keyboard together with whatever else is plugged in.
class RemoteControl {
public:
    static constexpr std::string_view instructions =
        "Controls\n"
        "  W, S          climb, sink                  gamepad: left stick\n"
        "  A, D          turn left, right             gamepad: left stick\n"
        "  Arrows        fly forward, back, sideways  gamepad: right stick\n"
        "  Space, R, M   remote buttons               gamepad: any button\n"
        "  Escape        on the main menu: quit the game (it asks first)\n"
        "  In a flight, click the pause button at the top right; Back there leaves the flight.\n"
        "  A USB radio transmitter works too; --axes tells the game its channel order.\n";

    // Once a frame, with the time that has passed and what the other devices say. Tells the game, and
    // returns the same values for the drone.
    nvvideo::Channels Update(float seconds, const RemoteReading& devices);

private:
    KeyboardRemote keyboard;
};

}  // namespace host
