#pragma once

#include "support/autopilot/navigator.h"

namespace support {

// Takes the gifts in the order that the stage lists them, but those with a time limit first.
class GiftNavigator : public Navigator {
public:
    engine::Ref<engine::Node> ChooseTarget(const CraftState& craft) override;
    Intent Approach(const engine::Node& target, const Situation& now) override;
};

}  // namespace support
