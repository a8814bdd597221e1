#pragma once

#include "engine/scene/component.h"

namespace game {

// Swings a beam of light from side to side for ever, at a random heading and from a random side.
//
//     <GlowRotation time="4"/>
class GlowRotation : public engine::Component {
public:
    void Load(const engine::Properties& properties) override;
    void OnStart() override;

    float rot = 0;   // the heading, in degrees
    float time = 4;  // seconds for one swing
};

}  // namespace game
