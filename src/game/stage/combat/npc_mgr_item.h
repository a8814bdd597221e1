#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/handle.h"

namespace engine {
class Template;
}

namespace game {

class Npc;
class NpcGroup;
class NpcMgr;
struct NpcDataItem;
struct NpcSettingDataItem;
struct RoleDataItem;

// One spawner of a wave. It sends the first few drones of its pool, and the next one whenever one is gone.
class NpcMgrItem : public engine::Component {
public:
    // A drone whose rows or model are missing is left out of the pool.
    void Init(const Row<NpcSettingDataItem>& setting, NpcMgr& manager, NpcGroup& group);
    void StartMove();

    // A drone reports here just before it is destroyed.
    void OnNpcDie(const engine::Ref<Npc>& npc);

    bool IsOver() const { return npcList.empty() && npcCount >= npcPool.size(); }
    engine::Ref<NpcMgr> Manager() const { return myNpcMgr; }
    Row<NpcDataItem> GetFirstNpcData() const;

private:
    struct PoolEntry {
        Row<NpcDataItem> npcData;
        Row<RoleDataItem> roleData;
        std::shared_ptr<engine::Template> mould;
    };

    void AddToPool(std::string_view npcId);
    void AddNpc();
    engine::Ref<Npc> CreateOneNpc(const PoolEntry& entry);
    engine::Ref<engine::Node> CreateOrigin(const engine::Node& drone);

    Row<NpcSettingDataItem> npcSettingData;
    engine::Ref<NpcMgr> myNpcMgr;
    engine::Ref<NpcGroup> myGroup;
    std::vector<PoolEntry> npcPool;
    std::vector<engine::Ref<Npc>> npcList;
    std::size_t npcCount = 0;  // sent so far
};

}  // namespace game
