#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/handle.h"

namespace game {

class NpcMgr;
class NpcMgrItem;
struct MissionDataItem;
struct NpcDataItem;

// One wave of enemies: spawners that start together. It is over when all of them are.
class NpcGroup : public engine::Component {
public:
    void Init(const Row<MissionDataItem>& mission, NpcMgr& manager);
    void StartMove();

    void CheckIsOver();
    bool IsOver() const { return isOver; }

    // The first drone of its first spawner, if there is one.
    Row<NpcDataItem> GetFirstNpcData() const;

private:
    void CreateNewNpcMgrItem(std::string_view settingId);

    Row<MissionDataItem> missionData;
    engine::Ref<NpcMgr> npcMgr;
    std::vector<engine::Ref<NpcMgrItem>> npcMgrItemList;
    bool isOver = false;
};

}  // namespace game
