#pragma once

#include <vector>

#include "game/flight/input/remote_buttons.h"
#include "nvvideo/practice/practice.h"

namespace host {

// What the pilot asks for, each from -1 to 1.
struct Sticks {
    float forward = 0;
    float right = 0;
    float climb = 0;
    float turn = 0;  // to the right

    // Takes over each stick that `other` pushes further.
    void Combine(const Sticks& other);

    nvvideo::Channels ToChannels() const;
};

// The ids under which the game's settings remember a remote button.
namespace buttons = game::remote_buttons;

// What an input device has to say in one frame.
struct RemoteReading {
    Sticks sticks;
    std::vector<int> pressedButtons;

    void Combine(const RemoteReading& other);
};

}  // namespace host
