#pragma once

#include <string>

#include "game/data/play/play_mode.h"
#include "game/menus/main_menu/entrance_type.h"

namespace game {

// The level select.
class SelectLevelMgr {
public:
    static void GetInstance(EntranceType /*eType*/) {}
    static void Open() {}
    static void Closed() {}
    static void RefreshText() {}
    static void SetStageInfo(SaveGameType /*saveType*/, const std::string& /*stageID*/) {}
    static void SetNextStage() {}
};

}  // namespace game
