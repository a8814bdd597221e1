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
    engine::Ref<engine::Node> playerTr;
    float rotYVal = 0;
};

}  // namespace game
