#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "game/data/stages/stage_data.h"

namespace game {

class HeavyWeapon;
class MainRole;
class NormalWeapon;
class Npc;
class NpcGroup;

// Runs the enemy waves of a fight one after another, and ends the stage with the last. It knows every living
// drone, oldest first, and picks the weapons' targets among them.
class NpcMgr : public engine::Component {
public:
    // Builds the waves. Their drones appear with StartStage.
    void Init(const Row<StageDataItem>& stageData);
    void StartStage() { CreateNextMission(); }
    // Clears the sky and builds the waves anew.
    void ReInit();
    void PauseSatge(bool pause);

    engine::Ref<MainRole> GetMainRole() const { return mainRole; }
    // Drones that flew into the ground count too.
    int GetKillNpcCount() const { return killedCount; }
    engine::Ref<engine::Node> GetFirstNpcTr() const;
    // The height at which the stage's first drone appears.
    float GetFirstItemHeight() const;
    bool IsNpcInNpcList(std::string_view npcId) const;

    // The oldest drone in the weapon's fire area, which is marked as its target. The guns must also see it.
    engine::Ref<Npc> GetAimedNpc(const engine::Ref<NormalWeapon>& weapon);
    engine::Ref<Npc> GetLockedNpc(const engine::Ref<HeavyWeapon>& weapon);

    // The spawners' reports.
    void OnNpcCreate(const engine::Ref<Npc>& npc);
    void OnNpcDie(const engine::Ref<Npc>& npc);

private:
    void InitNpcGroupList();
    void CreateOneNpcGroup(std::string_view missionId);
    void CreateNextMission();
    void CheckMissionOver();

    Row<StageDataItem> myStageData;
    engine::Ref<MainRole> mainRole;
    std::vector<engine::Ref<Npc>> npcList;
    std::vector<engine::Ref<NpcGroup>> npcGroupList;
    engine::Ref<NpcGroup> curGroup;
    std::size_t curGroupIdx = 0;
    int killedCount = 0;
    bool isPaused = false;  // so that a drone that comes during a pause waits too
};

}  // namespace game
