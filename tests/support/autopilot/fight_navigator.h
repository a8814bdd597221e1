#pragma once

#include "support/autopilot/navigator.h"

namespace support {

// Circles the nearest enemy, keeping it ahead and within range of the guns.
class FightNavigator : public Navigator {
public:
    engine::Ref<engine::Node> ChooseTarget(const CraftState& craft) override;
    Intent Approach(const engine::Node& target, const Situation& now) override;
};

}  // namespace support
