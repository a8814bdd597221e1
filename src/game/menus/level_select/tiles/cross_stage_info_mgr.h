#pragma once

#include "game/menus/level_select/tiles/stage_tile.h"

namespace game {

// The tile of a race, or of a free flight among the simulated races, which has neither lock nor stars to
// earn.
class CrossStageInfoMgr : public StageTile {
private:
    void ShowSavedStars(int count) override;
    std::string FirstStageId() const override;
    std::string PreviousStageName() const override;
};

}  // namespace game
