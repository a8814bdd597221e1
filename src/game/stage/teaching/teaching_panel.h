#pragma once

#include "game/data/play/play_mode.h"

namespace game {

// Leads the player through a lesson.
class TeachingPanel {
public:
    static void Open(PlayMode /*teachingType*/) {}
    static void Clear() {}
};

}  // namespace game
