#pragma once

#include "engine/scene/component.h"
#include "game/data/actors/obstacle_data.h"

namespace game {

// Something in the way that hurts the craft.
class ObStacle : public engine::Component {
public:
    Row<ObStacleDataItem> myObData;
};

}  // namespace game
