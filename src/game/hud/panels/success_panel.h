#pragma once

#include "game/stage/stage_info.h"

namespace game {

// Shows and saves a won stage.
class SuccessPanel {
public:
    static void Open(const StageInfo& /*result*/, bool /*isNewRecord*/) {}
};

}  // namespace game
