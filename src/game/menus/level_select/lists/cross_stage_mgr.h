#pragma once

#include "game/menus/level_select/lists/stage_list.h"

namespace game {

// The races: the real ones in one list, the simulated ones in three tabs, Sky, Ground and Free.
class CrossStageMgr : public StageList {
public:
    static constexpr int starsInATab = 18;

    void SetStageInfo() override;
    void RefreshText() override;

    // Shows a tab from its top, with its first tile chosen.
    void OnTitleClick(SimCrossType type);
    // The stars earned in a tab; -1 for what is no tab.
    static int GetStar(SimCrossType type);
    static std::string_view TitlePictureOf(SimCrossType type);

private:
    void Build() override;
    engine::Ref<StageTile> AddTile(engine::Node& node) const override;
    const Tiles& GetCurTrans(SimCrossType type) { return tabs[type]; }
    void SimInit();
    void UpdateSimItemList(SimCrossType type);
    void ReFreshData(SaveGameType saveType);
    void ListenToTabs();
};

}  // namespace game
