#pragma once

#include "game/menus/main_menu/entrance_type.h"

namespace game {

// What lies behind each entrance of the main menu.
class Entrances {
public:
    // A lesson's flight shows the drone's video only if `lessonsShowVideo`. Throws when a stage or its scene
    // has no row.
    static void Enter(EntranceType type, bool lessonsShowVideo);
};

}  // namespace game
