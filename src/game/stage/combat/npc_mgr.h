#pragma once

#include "engine/scene/node.h"
#include "game/data/stages/stage_data.h"

namespace game {

class HeavyWeapon;
class NormalWeapon;
class Npc;

// The enemy waves of a fight.
class NpcMgr : public engine::Component {
public:
    void Init(const Row<StageDataItem>& /*stageData*/) {}
    void StartStage() {}
    void ReInit() {}
    void PauseSatge(bool /*pause*/) {}
    int GetKillNpcCount() const { return 0; }
    engine::Ref<engine::Node> GetFirstNpcTr() const { return {}; }
    float GetFirstItemHeight() const { return 0; }
    engine::Ref<Npc> GetAimedNpc(const engine::Ref<NormalWeapon>& /*weapon*/) { return {}; }
    engine::Ref<Npc> GetLockedNpc(const engine::Ref<HeavyWeapon>& /*weapon*/) { return {}; }
};

}  // namespace game
