#pragma once

#include "game/data/diy/diy_texts.h"
#include "game/data/profile/profile_fwd.h"

namespace game {

struct DiyTables {
    DiyTextTable stages;
    DiyTextTable items;
};

// The profile's DIY stages as text tables. A number that cannot be read is logged and takes its default.
DiyTables ReadDiyRecords(const PlayerDataStore& profile);

// Replaces the profile's DIY stages. The items of a stage follow the order of the item table.
void WriteDiyRecords(const DiyTextTable& stages, const DiyTextTable& items, PlayerDataStore& profile);

}  // namespace game
