#pragma once

#include "game/menus/level_select/lists/stage_list.h"

namespace game {

// The list of fights, real or simulated. The real one ends with the endless fight.
class DefendStageMgr : public StageList {
public:
    void SetStageInfo() override;

private:
    void Build() override;
    engine::Ref<StageTile> AddTile(engine::Node& node) const override;
    void CreateEndless();
    bool IsReal() const { return curType == EntranceType::Fight; }
    SaveGameType Family() const { return IsReal() ? SaveGameType::FightNormal : SaveGameType::SimFight; }
};

}  // namespace game
