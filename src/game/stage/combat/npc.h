#pragma once

#include "engine/scene/component.h"
#include "game/data/handle.h"

namespace game {

struct NpcDataItem;

// An enemy drone.
class Npc : public engine::Component {
public:
    Row<NpcDataItem> npcData;
};

}  // namespace game
