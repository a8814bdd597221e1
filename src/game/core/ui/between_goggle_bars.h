#pragma once

#include "engine/scene/component.h"

namespace game {

// For a full screen that has no copy for each eye. In the goggle layout black bars cover the top and the
// bottom of the window, so this shrinks the screen into the band between them, where its buttons can be
// reached.
//
//     <BetweenGoggleBars opening="eyeHeight"/>
class BetweenGoggleBars : public engine::Component {
public:
    void Load(const engine::Properties& properties) override;
    void OnLateFrame() override;

private:
    float opening = 1;  // the band's share of the window's height
    bool isShrunk = false;
};

}  // namespace game
