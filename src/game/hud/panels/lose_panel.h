#pragma once

#include "game/stage/stage_info.h"

namespace game {

// Shows why a stage was lost.
class LosePanel {
public:
    static void Open(const StageInfo& /*result*/) {}
};

}  // namespace game
