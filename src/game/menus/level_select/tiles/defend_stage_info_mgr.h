#pragma once

#include "game/data/config/fight_consts.h"
#include "game/menus/level_select/tiles/stage_tile.h"

namespace game {

// The tile of a fighting stage.
class DefendStageInfoMgr : public StageTile {
private:
    std::string FirstStageId() const override { return FightConsts::fightFirstStageId(); }
};

}  // namespace game
