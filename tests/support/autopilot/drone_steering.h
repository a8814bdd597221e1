#pragma once

#include "support/autopilot/steering.h"

namespace support {

// The sticks of the practice drone, each of which simply asks for a speed.
class DroneSteering : public Steering {
public:
    CraftLimits Limits() const override;
    host::Sticks SticksFor(const CraftState& craft, const Intent& intent) override;
};

}  // namespace support
