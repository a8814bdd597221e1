#pragma once

#include "game/menus/level_select/lists/stage_list.h"

namespace game {

// The list of collecting stages, real or simulated.
class CollectStageMgr : public StageList {
public:
    void SetStageInfo() override;

private:
    void Build() override;
    engine::Ref<StageTile> AddTile(engine::Node& node) const override;
    SaveGameType Family() const;
};

}  // namespace game
