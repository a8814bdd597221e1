/*
 * A mission's list of setting ids becomes a set of child spawners, which start together. The
 * wave's end is a stored result, refreshed by CheckIsOver, so IsOver tells what the last check
 * found.
 */
#include "game/stage/combat/npc_group.h"

#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/data/actors/npc_setting_data.h"
#include "game/data/stages/mission_data.h"
#include "game/stage/combat/npc_mgr.h"
#include "game/stage/combat/npc_mgr_item.h"

namespace game {

void NpcGroup::Init(const Row<MissionDataItem>& mission, NpcMgr& manager) {
    missionData = mission;
    npcMgr = manager;
    for (const std::string& id : StringHelper::GetInfoList(missionData->gameSettings))
        CreateNewNpcMgrItem(id);
}

void NpcGroup::CreateNewNpcMgrItem(std::string_view settingId) {
    const Row<NpcSettingDataItem> setting = NpcSettingDataMgr::GetDataItemById(settingId);
    // An id without a setting is skipped, so a wave may end up with fewer spawners than ids, or
    // none.
    if (!setting) return;
    const auto spawner =
        SceneHelper::InstantiateEmptyToParent(GetNode(), setting->settingId)->Add<NpcMgrItem>();
    spawner->Init(setting, *npcMgr, *this);
    npcMgrItemList.push_back(spawner);
}

void NpcGroup::StartMove() {
    for (const auto& spawner : npcMgrItemList) spawner->StartMove();
    // Checked at once, because a wave without spawners counts as over: all_of is true for an empty
    // list.
    CheckIsOver();
}

void NpcGroup::CheckIsOver() {
    isOver = std::ranges::all_of(npcMgrItemList, [](const auto& spawner) { return spawner->IsOver(); });
}

Row<NpcDataItem> NpcGroup::GetFirstNpcData() const {
    return npcMgrItemList.empty() ? nullptr : npcMgrItemList.front()->GetFirstNpcData();
}

}  // namespace game
