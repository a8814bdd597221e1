/*
 * A drone ties its steering, its guns, its HUD mark and its spawner together. Init wires them up,
 * StartMove sets the steering going, and the frame update drives guns, steering and mark until the
 * drone is paused or dead. Being shot down and hitting the ground both end in OnCrash, which
 * releases the craft's weapons, shows the explosion, reports to the spawner and then destroys
 * everything the drone owns.
 */
#include "game/stage/combat/npc.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "game/core/app/audio_manager.h"
#include "game/core/constants/tag_consts.h"
#include "game/data/actors/npc_data.h"
#include "game/data/actors/role_data.h"
#include "game/flight/craft/main_role.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/hud/widgets/npc_mark_go.h"
#include "game/stage/combat/npc_action_mgr.h"
#include "game/stage/combat/npc_attack_mgr.h"
#include "game/stage/combat/npc_mgr.h"
#include "game/stage/combat/npc_mgr_item.h"
#include "game/stage/course/test_visible.h"
#include "game/stage/props/effect_player.h"

namespace game {

using engine::Node;
using engine::Ref;

void Npc::Init(const Row<NpcDataItem>& data, const Row<RoleDataItem>& role, NpcMgrItem& spawner,
               const Ref<Node>& originTr) {
    npcData = data;
    roleData = role;
    manager = spawner;
    mainRole = spawner.Manager()->GetMainRole();
    myBaseGo = originTr;
    hp = maxHp = data->hp;

    Node& drone = GetNode();
    attackMgr = drone.Add<NpcAttackMgr>();
    attackMgr->Init(*this, *mainRole);
    actionMgr = drone.Add<NpcActionMgr>();
    actionMgr->Init(data, *mainRole, originTr);

    drone.SetActive(false);
    testVisible = drone.At("Body")->Add<TestVisible>();
    testVisible->Init();
    myMarkGo = FightUIMgr::GetNewNpcMarkGo(drone.Name());
}

void Npc::StartMove() {
    actionMgr->StartAction();
}

bool Npc::IsAttacking() const {
    return actionMgr->CurState() == ActionState::Attack;
}

void Npc::OnFrame() {
    if (isPause || isDead) return;
    // The guns go before the steering, so they act on the state and heading that the steering left
    // on the previous frame.
    attackMgr->OnUpdate();
    actionMgr->OnUpdate(engine::Clock::DeltaTime());
    isVisibale = testVisible->isVisibale;
    if (myMarkGo) myMarkGo->UpdateUI(isVisibale, GetNode());
}

void Npc::OnLateFrame() {
    if (isAimed && !mainRole->IsInNormalWeaponFireArea(GetNode().Position())) DropAim();
    if (isLocked && !mainRole->IsInHeavyWeaponFireArea(GetNode().Position())) DropLock();
}

// The flag is cleared as it is read, so the craft hears of one loss once, whether the drone flew
// out of the area or died.
void Npc::DropAim() {
    if (std::exchange(isAimed, false)) mainRole->OnLostAimedTarget();
}

void Npc::DropLock() {
    if (std::exchange(isLocked, false)) mainRole->OnLostLockedTarget();
}

void Npc::OnContactStart(const engine::Contact& contact) {
    if (contact.other.GetNode().Tag() == TagConsts::landTag) OnCrash();
}

// Zero is already fatal: with 30 points, a hit of 20 leaves 10 and a second one brings -10 and
// OnDie. Later hits also get there, but stop at the isDead test.
void Npc::OnBeAttack(int hurtPoint) {
    hp -= hurtPoint;
    if (hp <= 0) OnDie();
}

// The score comes first, because the last drone's removal ends the stage.
void Npc::OnDie() {
    // Test the flag here but don't set it: OnCrash sets it, and would return without an explosion
    // or a report if it were already true.
    if (isDead) return;
    mainRole->OnGetScore(npcData->score, GetNode().Position());
    OnCrash();
}

void Npc::OnCrash() {
    if (std::exchange(isDead, true)) return;
    // Both are dropped while the node still exists, so the craft is told before its target goes.
    DropAim();
    DropLock();
    EffectPlayer::CreateNew(roleData->dieEffectId, GetNode().Position());
    AudioManager::PlayAudioOnce(roleData->diesoundID);
    AfterExplision();
}

void Npc::AfterExplision() {
    // The report needs a live drone, so it comes before Clear.
    manager->OnNpcDie(this);
    Clear();
}

void Npc::Clear() {
    for (const Ref<Node>& bullet : std::exchange(myChaseBullets, {})) {
        if (bullet) bullet->Destroy();
    }
    if (const auto mark = std::exchange(myMarkGo, {})) mark->Clear();
    if (myBaseGo) myBaseGo->Destroy();
    GetNode().Destroy();
}

}  // namespace game
