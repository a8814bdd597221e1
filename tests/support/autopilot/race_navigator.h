#pragma once

#include "support/autopilot/navigator.h"

namespace support {

// Follows a course: lines up with each ring and flies through it, and circles each pylon.
class RaceNavigator : public Navigator {
public:
    engine::Ref<engine::Node> ChooseTarget(const CraftState& craft) override;
    Intent Approach(const engine::Node& target, const Situation& now) override;
};

}  // namespace support
