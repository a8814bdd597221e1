#pragma once

#include "support/autopilot/steering.h"

namespace support {

// The sticks of the simulated craft in LEVEL, where they ask for a lean and a thrust. It arms the craft
// first.
class SimSteering : public Steering {
public:
    CraftLimits Limits() const override { return {.topSpeed = 8, .topClimb = 4}; }
    host::Sticks SticksFor(const CraftState& craft, const Intent& intent) override;
};

}  // namespace support
