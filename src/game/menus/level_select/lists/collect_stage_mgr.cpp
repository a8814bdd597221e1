/*
 * Lists collecting stages in a single tab, using the save family that fits the entrance. Build
 * makes the tiles, and SetStageInfo later puts locks and stars on them.
 */
#include "game/menus/level_select/lists/collect_stage_mgr.h"

#include "game/data/profile/player_info_store.h"
#include "game/menus/level_select/tiles/collect_stage_info_mgr.h"

namespace game {

SaveGameType CollectStageMgr::Family() const {
    return curType == EntranceType::Collect ? SaveGameType::Collect : SaveGameType::SimCollect;
}

void CollectStageMgr::Build() {
    UpdateItemList(PlayerInfoStore::GetStageListByType(Family()));
}

engine::Ref<StageTile> CollectStageMgr::AddTile(engine::Node& node) const {
    return node.Add<CollectStageInfoMgr>();
}

void CollectStageMgr::SetStageInfo() {
    // UpdateItemList files its tiles under None.
    ApplySavedState(tabs[SimCrossType::None], Family());
    ShowStarsHeader(Family());
}

}  // namespace game
