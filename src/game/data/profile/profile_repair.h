#pragma once

#include "game/data/profile/profile_fwd.h"

namespace game {

// Makes a decoded profile safe to play with: missing records, numbers that are none and an unknown language
// take their defaults. Everything else, unknown fields included, stays as it was read.
void RepairProfile(PlayerDataStore& profile);

}  // namespace game
