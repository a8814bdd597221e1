/*
 * Feeds one spawner's drones into the fight from a pool that Init fills in the order of the
 * setting's ids. StartMove sends the opening batch, and each death reported to OnNpcDie sends one
 * more until the pool is used up. npcCount is both the number sent and the index of the next pool
 * entry.
 */
#include "game/stage/combat/npc_mgr_item.h"

#include "engine/assets/template.h"
#include "game/core/app/asset_manager.h"
#include "game/core/constants/layer_consts.h"
#include "game/core/constants/tag_consts.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/data/actors/npc_data.h"
#include "game/data/actors/npc_setting_data.h"
#include "game/data/actors/role_data.h"
#include "game/stage/combat/npc.h"
#include "game/stage/combat/npc_group.h"
#include "game/stage/combat/npc_mgr.h"

namespace game {

using engine::Node;
using engine::Ref;

void NpcMgrItem::Init(const Row<NpcSettingDataItem>& setting, NpcMgr& manager, NpcGroup& group) {
    npcSettingData = setting;
    myNpcMgr = manager;
    myGroup = group;
    for (const std::string& id : StringHelper::GetInfoList(setting->npcPool)) AddToPool(id);
}

void NpcMgrItem::AddToPool(std::string_view npcId) {
    const Row<NpcDataItem> row = NpcDataMgr::GetDataItemById(npcId);
    const Row<RoleDataItem> role = row ? RoleDataMgr::GetDataItemById(row->roleId) : nullptr;
    if (!role) return;
    auto mould = AssetManager::GetAssetSync<engine::Template>(role->modelPath);
    if (!mould) return Logger::Log("mould is null for path = " + role->modelPath);
    npcPool.push_back({row, role, std::move(mould)});
}

Row<NpcDataItem> NpcMgrItem::GetFirstNpcData() const {
    return npcPool.empty() ? nullptr : npcPool.front().npcData;
}

void NpcMgrItem::StartMove() {
    // With a pool of 5 and an initNum of 2, entries 0 and 1 go now, and 2, 3 and 4 follow one
    // death at a time.
    for (int i = 0; i < npcSettingData->initNum; ++i) AddNpc();
}

void NpcMgrItem::OnNpcDie(const Ref<Npc>& npc) {
    if (!npc) return;
    // The drone must leave npcList before the group checks, since IsOver needs that list empty.
    // Checking before AddNpc doesn't end the wave early: npcCount stays below the pool's size
    // while a drone is still to come.
    std::erase(npcList, npc);
    myGroup->CheckIsOver();
    myNpcMgr->OnNpcDie(npc);
    AddNpc();
}

void NpcMgrItem::AddNpc() {
    if (npcCount >= npcPool.size()) return;
    const Ref<Npc> npc = CreateOneNpc(npcPool[npcCount]);
    // Raised only after the build, because CreateOneNpc puts the old number into the drone's name.
    ++npcCount;
    npcList.push_back(npc);
    myNpcMgr->OnNpcCreate(npc);
    npc->StartMove();
}

Ref<Npc> NpcMgrItem::CreateOneNpc(const PoolEntry& entry) {
    const std::string name = fmt::format("{}_{}", entry.npcData->id, npcCount);
    const Ref<Node> drone = SceneHelper::InstantiateToParent(entry.mould, GetNode(), name);
    SceneHelper::ChangeLayer(drone, LayerConsts::npcLayer);
    drone->SetTag(TagConsts::npcTag);
    drone->SetPosition(StringHelper::GetVector3FromStr(entry.npcData->npcCoordinate));

    Ref<Npc> npc = drone->Add<Npc>();
    npc->Init(entry.npcData, entry.roleData, *this, CreateOrigin(*drone));
    return npc;
}

Ref<Node> NpcMgrItem::CreateOrigin(const Node& drone) {
    // A sibling of the drone, not its child, so it doesn't move along with it.
    Ref<Node> origin = SceneHelper::InstantiateEmptyToParent(GetNode(), drone.Name() + "_base");
    origin->SetPosition(drone.Position());
    return origin;
}

}  // namespace game
