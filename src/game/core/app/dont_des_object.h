#pragma once

#include "engine/scene/component.h"

namespace game {

// Keeps its node, one at the top of the scene, alive across scene loads.
class DontDesObject : public engine::Component {
public:
    void OnAdded() override;
};

}  // namespace game
