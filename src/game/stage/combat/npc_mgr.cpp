/*
 * The stage's enemies come in waves, built up front from the stage data and started one after
 * another. A drone joins the list when it is created and leaves it when it dies, and each death
 * checks whether the current wave is over. That check starts the next wave or, after the last,
 * ends the fight. The same list serves pausing and the weapons' search for targets.
 */
#include "game/stage/combat/npc_mgr.h"

#include <utility>

#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/actors/npc_data.h"
#include "game/data/stages/mission_data.h"
#include "game/data/texts/language_data.h"
#include "game/flight/craft/main_role.h"
#include "game/stage/combat/npc.h"
#include "game/stage/combat/npc_group.h"
#include "game/stage/fight_manager.h"

namespace game {

using engine::Node;
using engine::Ref;

void NpcMgr::Init(const Row<StageDataItem>& stageData) {
    myStageData = stageData;
    mainRole = FightManager::GetMainRole();
    curGroupIdx = 0;
    killedCount = 0;
    InitNpcGroupList();
}

void NpcMgr::ReInit() {
    // Clear makes no report, so these drones add no kills and start no wave.
    for (const Ref<Npc>& npc : std::exchange(npcList, {})) npc->Clear();
    // The old groups must be gone at once, since Init builds new ones with the same names under
    // this node.
    for (const Ref<NpcGroup>& group : std::exchange(npcGroupList, {})) group->GetNode().DestroyNow();
    Init(myStageData);
}

void NpcMgr::InitNpcGroupList() {
    for (const std::string& id : StringHelper::GetInfoList(myStageData->npcSettings)) CreateOneNpcGroup(id);
}

void NpcMgr::CreateOneNpcGroup(std::string_view missionId) {
    const Row<MissionDataItem> mission = MissionDataMgr::GetDataItemById(missionId);
    if (!mission) return;
    const auto group = SceneHelper::InstantiateEmptyToParent(GetNode(), mission->missionId)->Add<NpcGroup>();
    group->Init(mission, *this);
    npcGroupList.push_back(group);
}

// Call it once to start the first wave; CheckMissionOver calls it for the later ones, which also
// show a tip. A stage without waves does nothing.
void NpcMgr::CreateNextMission() {
    if (npcGroupList.empty()) return;
    if (curGroupIdx > 0) {
        UIManager::ShowTip(LanguageDataMgr::GetLanguageTxt(LanguageId::GAME_NEW_MISSION_START));
    }
    curGroup = npcGroupList[curGroupIdx];
    curGroup->StartMove();
    // A wave that has no drone to send must not hold up the next.
    CheckMissionOver();
}

// It and CreateNextMission call each other until a wave has something left to fight. With three
// waves and the second one empty, the end of the first moves the index to 1, that wave is found
// over as soon as it starts, and the index goes on to 2. Once the last is over, the fight ends
// instead.
void NpcMgr::CheckMissionOver() {
    if (!curGroup || !curGroup->IsOver()) return;
    if (curGroupIdx + 1 == npcGroupList.size()) return FightManager::OnFightEnd();
    ++curGroupIdx;
    CreateNextMission();
}

void NpcMgr::OnNpcCreate(const Ref<Npc>& npc) {
    if (!npc) return;
    // PauseSatge reaches the drones already listed, so a newcomer has to take over the current
    // pause here.
    npc->SetPaused(isPaused);
    npcList.push_back(npc);
}

void NpcMgr::OnNpcDie(const Ref<Npc>& npc) {
    // The list and the count are brought up to date first, because the check can start the next
    // wave or end the fight.
    std::erase(npcList, npc);
    ++killedCount;
    CheckMissionOver();
}

void NpcMgr::PauseSatge(bool pause) {
    isPaused = pause;
    for (const Ref<Npc>& npc : npcList) npc->SetPaused(pause);
}

Ref<Node> NpcMgr::GetFirstNpcTr() const {
    if (npcList.empty()) return {};
    return npcList.front()->GetNode();
}

// The height comes from the data, so it is known before a drone exists; without one it is 0.
float NpcMgr::GetFirstItemHeight() const {
    const Row<NpcDataItem> first = npcGroupList.empty() ? nullptr : npcGroupList.front()->GetFirstNpcData();
    return first ? StringHelper::GetVector3FromStr(first->npcCoordinate).y : 0;
}

bool NpcMgr::IsNpcInNpcList(std::string_view npcId) const {
    return std::ranges::any_of(npcList, [&](const Ref<Npc>& npc) { return npc->npcData->id == npcId; });
}

// The first match in order of creation wins, not the nearest. Marking it aimed is what makes the
// drone tell the craft when it leaves the fire area.
Ref<Npc> NpcMgr::GetAimedNpc(const Ref<NormalWeapon>& weapon) {
    if (!weapon) return {};
    for (const Ref<Npc>& npc : npcList) {
        if (npc->IsVisible() && mainRole->IsInNormalWeaponFireArea(npc->GetNode().Position())) {
            npc->SetAimed(true);
            return npc;
        }
    }
    return {};
}

Ref<Npc> NpcMgr::GetLockedNpc(const Ref<HeavyWeapon>& weapon) {
    if (!weapon) return {};
    for (const Ref<Npc>& npc : npcList) {
        // Visibility is not asked for here, so a drone out of view can be locked.
        if (mainRole->IsInHeavyWeaponFireArea(npc->GetNode().Position())) {
            npc->SetLocked(true);
            return npc;
        }
    }
    return {};
}

}  // namespace game
