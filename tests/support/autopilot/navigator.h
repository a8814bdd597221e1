#pragma once

#include "engine/scene/node.h"
#include "support/autopilot/steering.h"

namespace support {

// What a navigator has to go on in one frame.
struct Situation {
    CraftState craft;
    CraftLimits limits;  // already lowered to the pilot's manner
    engine::Vec3 targetVelocity;

    // The distance that the craft covers in that time at full speed.
    float Reach(float seconds) const { return limits.topSpeed * seconds; }

    // Flies straight at a point and on through it, nose first. It slows down as far as it takes to turn
    // toward the point and to reach its height in time.
    Intent Toward(const engine::Vec3& point) const;
};

// Knows where to fly in one kind of stage, and nothing about sticks.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Empty while there is nothing to fly to.
    virtual engine::Ref<engine::Node> ChooseTarget(const CraftState& craft) = 0;
    virtual Intent Approach(const engine::Node& target, const Situation& now) = 0;
};

}  // namespace support
