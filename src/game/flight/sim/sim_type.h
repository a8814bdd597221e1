#pragma once

namespace game {

// The simulated craft's control law.
enum class SimType {
    LEVEL = 0,  // the stick sets the lean, and the craft levels itself when it is let go
    ACRO = 1,   // the stick sets the rate of turn about each axis
};

}  // namespace game
