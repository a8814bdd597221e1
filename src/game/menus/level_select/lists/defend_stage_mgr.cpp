/*
 * Builds the list of fights and, for the real ones, adds a tile for the endless fight at the end.
 * That tile has a save family of its own, so SetStageInfo treats it apart.
 */
#include "game/menus/level_select/lists/defend_stage_mgr.h"

#include "engine/ui/widgets/toggle.h"
#include "game/data/profile/player_info_store.h"
#include "game/menus/level_select/tiles/defend_stage_info_mgr.h"
#include "game/menus/level_select/tiles/endless_stage_mgr.h"

namespace game {

void DefendStageMgr::Build() {
    UpdateItemList(PlayerInfoStore::GetStageListByType(Family()));
    // Comes after the normal tiles, because SetStageInfo expects the endless one to be last.
    if (IsReal()) CreateEndless();
}

engine::Ref<StageTile> DefendStageMgr::AddTile(engine::Node& node) const {
    return node.Add<DefendStageInfoMgr>();
}

void DefendStageMgr::CreateEndless() {
    const auto endlessGo = At("Endless");
    endlessGo->SetParent(At("Content"), engine::Node::Keep::LocalPose);
    const auto endless = endlessGo->Add<EndlessStageMgr>();
    endless->GetToggle().SetGroup(At<engine::ToggleGroup>("Content"));
    endless->Init(stageInfoMgr);
    endlessGo->SetActive(true);
    tabs[SimCrossType::None].push_back(endless);
}

void DefendStageMgr::SetStageInfo() {
    // With 8 real tiles, the first 7 take the normal family and the last takes FightEndless. A
    // simulated list passes all its tiles, then an empty span.
    const std::span tiles = tabs[SimCrossType::None];
    const std::size_t endlessCount = IsReal() ? 1 : 0;
    ApplySavedState(tiles.first(tiles.size() - endlessCount), Family());
    ApplySavedState(tiles.last(endlessCount), SaveGameType::FightEndless);
    ShowStarsHeader(Family());
}

}  // namespace game
