#pragma once

#include "game/data/play/play_mode.h"

namespace game {

// Holds the stage and offers the ways on from there.
class PausePanel {
public:
    static void Open(PlayMode /*fightType*/) {}
};

}  // namespace game
