/*
 * Merges the readings of several devices and converts the result to the drone's channels.
 */
#include "host/remote/sticks.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// The clamp matters for trimmed sticks, which can pass full travel: 1.1 gives the same channel
// value as 1.
int ToChannel(float stick) {
    using nvvideo::Channels;
    return Channels::centre + static_cast<int>(std::lround(std::clamp(stick, -1.f, 1.f) * Channels::travel));
}

}  // namespace

void Sticks::Combine(const Sticks& other) {
    for (const auto stick : {&Sticks::forward, &Sticks::right, &Sticks::climb, &Sticks::turn}) {
        // Compares size without sign, so -0.8 replaces 0.5; on a tie the present value stays.
        if (std::abs(other.*stick) > std::abs(this->*stick)) this->*stick = other.*stick;
    }
}

nvvideo::Channels Sticks::ToChannels() const {
    // The elevator runs the other way: flying forward gives a value below the centre.
    return {.elevator = ToChannel(-forward),
            .aileron = ToChannel(right),
            .throttle = ToChannel(climb),
            .rudder = ToChannel(turn)};
}

void RemoteReading::Combine(const RemoteReading& other) {
    sticks.Combine(other.sticks);
    pressedButtons.insert(pressedButtons.end(), other.pressedButtons.begin(), other.pressedButtons.end());
}

}  // namespace host
