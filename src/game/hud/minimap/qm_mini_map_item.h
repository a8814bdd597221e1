#pragma once

#include "engine/scene/component.h"

namespace game {

// Puts its node on the minimap.
class qm_MiniMapItem : public engine::Component {
public:
    void DestroyItem(bool /*inmediate*/) {}
};

}  // namespace game
