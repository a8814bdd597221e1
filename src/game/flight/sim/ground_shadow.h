#pragma once

#include "engine/scene/component.h"

namespace game {

// Lays its node's model on whatever is below the node's parent. The shadow spreads and pales with height, so
// the pilot can judge a landing by it.
//
//     <GroundShadow reach="12"/>     the height at which it has faded away
class GroundShadow : public engine::Component {
public:
    void Load(const engine::Properties& properties) override;
    void OnLateFrame() override;

private:
    float reach = 10;
};

}  // namespace game
