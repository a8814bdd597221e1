#pragma once

#include <string>

#include "game/data/play/play_mode.h"

namespace game {

// The best runs of one stage.
class PlayerRankPanel {
public:
    static void Open(const std::string& /*stageId*/, SaveGameType /*saveType*/) {}
};

}  // namespace game
