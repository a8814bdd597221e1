#pragma once

#include "host/remote/sticks.h"

namespace host {

// The keyboard as a remote controller. A key pushes its stick over a short ramp, so that a tap makes a
// small correction.
class KeyboardRemote {
public:
    // Once a frame, with the time that has passed.
    RemoteReading Read(float seconds);

private:
    Sticks sticks;
};

}  // namespace host
