#pragma once

#include "engine/scene/component.h"

namespace game {

// Moves its node by keyboard, for looking round a scene without a flight model: W, A, S and D over the
// ground, the up and down arrows in height. The other two arrows turn its child "Player", which gives the
// heading.
//
//     <PlayerMove speed="12" rotSp="0.5"/>
class PlayerMove : public engine::Component {
public:
    void Load(const engine::Properties& properties) override;
    void OnStart() override;
    void OnFrame() override;

    float speed = 12;    // units a second; twice that forward and back
    float rotSp = 0.5f;  // degrees a frame

private:
    engine::Vec3 nextTargetPos{0};  // where the node is heading this frame
    engine::Vec3 deltaMVec{0};      // the keys' step, gathered during a frame
    float rotYVal = 0;              // the child's heading, degrees
    engine::Ref<engine::Node> playerTr;
};

}  // namespace game
