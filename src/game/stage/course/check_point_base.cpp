/*
 * Turns a gate's contacts into a single report to the course and steers its HUD mark.
 * isLogicActive governs it all: StartShow sets it, a pass or a crash clears it, and contacts are
 * ignored while it is false. After Init, a gate therefore does nothing until the course calls
 * StartShow.
 */
#include "game/stage/course/check_point_base.h"

#include "engine/render/camera.h"
#include "engine/tween/animator.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/flight/craft/main_role.h"
#include "game/flight/view/camera_switch.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/hud/widgets/cp_mark_go.h"
#include "game/stage/course/check_points_mgr.h"
#include "game/stage/course/collider_collect.h"
#include "game/stage/course/test_visible.h"
#include "game/stage/fight_manager.h"
#include "game/stage/props/effect_player.h"

namespace game {

void CheckPointBase::Init(const Row<CheckPointDataItem>& cpData, CheckPointsMgr& mgr, int idx) {
    engine::Node& node = GetNode();
    manager = mgr;
    mainRole = FightManager::GetMainRole();
    cpDataItem = cpData;
    // Used below without a null check: CheckPointsMgr::CreateCheckPoint has already looked up the
    // same role and skips the gate if there is none.
    roleDataItem = RoleDataMgr::GetDataItemById(cpData->roleId);
    myIdx = idx;

    uiMarkGo = FightUIMgr::GetCpMarkGo(node.Name());
    if (const auto body = SceneHelper::GetChildByName(node, "Body")) {
        testVisible = body->Add<TestVisible>();
        testVisible->Init();
    }
    node.Add<ColliderCollect>()->Init(mainRole->GetNode(), mainRole->GetScale(), roleDataItem, *this);

    arrowTr = node.Find("Arrow");
    lampGo = SceneHelper::InstantiateEmptyToParent(node, "LampRoot");
    ActiveLampGo(cpData->willDes != 1);
}

void CheckPointBase::StartShow() {
    isLogicActive = true;
    if (arrowTr) arrowTr->SetActive(true);
    if (!roleDataItem->initEffectId.empty()) {
        EffectPlayer::CreateNew(roleDataItem->initEffectId, GetNode().Position());
    }
}

void CheckPointBase::OnCrash(const engine::Vec3& hitPoint) {
    if (!isLogicActive) return;
    FightUIMgr::OnMainRoleBeAttack(FightManager::GetUIPosFromWorldPos(hitPoint));
    // The damage comes before OnDie reports the crash, so when the course asks the craft whether
    // its game is over, this hit is already included.
    mainRole->OnBeAttack(cpDataItem->hurtPoint);
    OnDie();
}

void CheckPointBase::OnPass() {
    if (!isLogicActive) return;
    manager->OnPassCheckPoint(*this, true);
    isLogicActive = false;
    if (!roleDataItem->dieEffectId.empty()) {
        // Given the camera's node where StartShow gives a position, as the gate itself may have
        // been hidden by the course just before.
        EffectPlayer::CreateNew(roleDataItem->dieEffectId, mainRole->FirstCamera()->GetNode());
    }
}

void CheckPointBase::OnDie() {
    if (!isLogicActive) return;
    manager->OnPassCheckPoint(*this, false);
    isLogicActive = false;
    if (const auto animator = GetNode().Get<engine::Animator>()) animator->SetEnabled(false);
}

void CheckPointBase::Reset() {
    isLogicActive = false;
    // Virtual, so a subclass with more contact state than enteredNum can clear it here too.
    ResetCollCount();
    ActiveLampGo(false);
}

void CheckPointBase::ActiveLampGo(bool show) {
    if (lampGo) lampGo->SetActive(show);
}

void CheckPointBase::DestroyLampGo() {
    // HideRotateCpLamp can come here twice for one gate, and ActiveLampGo is still called later.
    // Both rely on lampGo testing as empty once its node is destroyed.
    if (lampGo) lampGo->DestroyNow();
}

void CheckPointBase::SetSimCpDataItem(const Handle<SimDIYStageItem>& simCpData) {
    if (!simCpData) return Logger::Log("SetSimCpDataItem simCpData is null!");
    simCpDataItem = simCpData;
}

void CheckPointBase::OnFrame() {
    // Passing true means "no mark needed", so a gate that is not the target hides its mark on
    // every frame.
    if (!isLogicActive) return UpdateMarkState(true);
    // Without a "Body" there is no probe, and the mark is left as it is.
    if (!testVisible) return;
    isVisisble = testVisible->isVisibale;
    UpdateMarkState(isVisisble);
}

void CheckPointBase::UpdateMarkState(bool isVisible) const {
    if (!uiMarkGo) return;
    // The mark is the opposite of the gate: it shows only while the gate is out of sight, and only
    // then is its position worked out.
    uiMarkGo->Show(!isVisible);
    if (!isVisible) uiMarkGo->UpdatePos(mainRole->GetCurCamera(), GetNode());
}

}  // namespace game
