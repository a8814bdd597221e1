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
        "  Escape        back: closes what lies on top; on the main menu, quits (it asks first)\n"
        "  In a flight, click the pause button at the top right; Back there leaves the flight.\n"
        "  A USB radio transmitter works too; --axes tells the game its channel order.\n";

    // Once a frame, with the time that has passed and what the other devices say. Tells the game, which adds
    // the trims of its settings itself, and returns the values for the drone, with those trims added.
    nvvideo::Channels Update(float seconds, const RemoteReading& devices);

private:
    KeyboardRemote keyboard;
};

}  // namespace host
