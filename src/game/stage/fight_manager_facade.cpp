/*
 * Passes calls from the rest of the game on to the running stage, and works out where a point in
 * the world lands on the HUD. Calls about the craft go through GetMainRole, which is empty both
 * without a stage and in one whose craft is not there. The two projections start from the craft's
 * current camera and differ in their target: one ends in the UI camera's world, the other in
 * canvas units, fitted to one eye's half of the screen where needed.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/core/ui/layouts.h"
#include "game/core/ui/ui_manager.h"
#include "game/data/stages/stage_data.h"
#include "game/flight/craft/main_role.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/combat/heavy_weapon.h"
#include "game/stage/combat/npc.h"
#include "game/stage/combat/npc_mgr.h"
#include "game/stage/combat/weapon_mgr.h"
#include "game/stage/fight_manager.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Vec3;

FightState FightManager::GetCurState() {
    // None is also the answer for a stage whose HUD is not there yet, so it cannot tell that case
    // from no stage at all; IsInFightScene can.
    return instance ? instance->curState : FightState::None;
}

bool FightManager::IsShowReadyPanel() {
    return instance && instance->isReadyPanelShow;
}

bool FightManager::IsDiyStage() {
    return instance && instance->curStageData && instance->curStageData->isDiy;
}

bool FightManager::IsCanReceiveRemoteInput() {
    return instance && instance->canReceiveRemoteInput;
}

void FightManager::PauseRemoteInput(bool pause) {
    // The flag is stored the other way round: pause = true refuses input.
    if (instance) instance->canReceiveRemoteInput = !pause;
}

void FightManager::Pause(bool pause) {
    DoPause(pause);
    FightUIMgr::PauseTimeCount(pause);
}

void FightManager::DoPause(bool pause) {
    if (instance) instance->OnPause(pause);
}

void FightManager::PauseNpces() {
    // This only ever holds the enemies and never lets them go. Modes without an NpcMgr have none
    // to hold.
    if (instance && instance->npcMgr) instance->npcMgr->PauseSatge(true);
}

Ref<MainRole> FightManager::GetMainRole() {
    return instance ? instance->mainRole : nullptr;
}

Ref<Node> FightManager::GetPlayerTr() {
    return instance ? instance->playerTr : nullptr;
}

float FightManager::GetPlayerCurRealHeight() {
    const auto craft = GetMainRole();
    return craft ? craft->GetRealHeight() : 0;
}

void FightManager::UpdatePlayerAngle(float pitch, float yaw, float roll) {
    if (const auto craft = GetMainRole()) craft->UpdateAngles(pitch, yaw, roll);
}

void FightManager::UpdatePlayerHeight(float height) {
    if (const auto craft = GetMainRole()) craft->UpdateHeight(height);
}

void FightManager::UpdatePlayerPos(engine::Vec2 pos) {
    if (const auto craft = GetMainRole()) craft->UpdateDevicePos({pos, 0});
}

void FightManager::UpdatePlayerAction(int ELEV, int RUDD, int THRO, int AILE) {
    if (const auto craft = GetMainRole()) craft->UpdateAction(ELEV, RUDD, THRO, AILE);
}

void FightManager::SetSimuMode(SimType simType) {
    if (const auto craft = GetMainRole()) craft->SetSimulationMode(simType);
}

void FightManager::OnChangeFreeResetPoint(int index) {
    if (const auto craft = GetMainRole()) craft->ChangeResetPoint(index);
}

void FightManager::ResetMainRoleToOrigin() {
    if (const auto craft = GetMainRole()) craft->ResetToOrigin();
}

void FightManager::ResetMainRoleWithNoFade() {
    if (const auto craft = GetMainRole()) craft->ResetNoFade();
}

void FightManager::ResetMainRoleFaceNextTarget(float distance) {
    if (const auto craft = GetMainRole()) craft->ResetPlayerPosFaceNextTarget(distance);
}

void FightManager::ResetProgress() {
    // A craft implies a stage, since GetMainRole is empty without an instance, so the instance
    // needs no check of its own.
    if (GetMainRole()) instance->Reset();
}

Ref<Node> FightManager::GetNextTarget() {
    return instance ? instance->GetNextFaceTarget() : nullptr;
}

void FightManager::Fire() {
    if (const auto craft = GetMainRole()) craft->DoFire();
}

bool FightManager::IsHeavyWeaponAimedTarget() {
    const auto craft = GetMainRole();
    // Each link may be missing, and the first missing one makes the whole answer false.
    const Ref<WeaponMgr> weapons = craft ? craft->Weapons() : nullptr;
    return weapons && weapons->heavyWeapon && weapons->heavyWeapon->IsAimedTarget();
}

Ref<Npc> FightManager::GetLockedNpc(const Ref<HeavyWeapon>& weapon) {
    // && binds tighter than ?:, so both the stage and its NpcMgr are tested before the call.
    return instance && instance->npcMgr ? instance->npcMgr->GetLockedNpc(weapon) : nullptr;
}

Ref<Npc> FightManager::GetAimedNpc(const Ref<NormalWeapon>& weapon) {
    return instance && instance->npcMgr ? instance->npcMgr->GetAimedNpc(weapon) : nullptr;
}

// A point beside or behind the lens, as where the craft itself is hit, is first brought in front of it on its
// own side, so that it lands toward the edge of the picture on that side instead of mirrored or in the
// middle.
Vec3 FightManager::GetUIPosFromWorldPos(const Vec3& worldPos) {
    const auto craft = GetMainRole();
    if (!craft) return {};
    const auto camera = craft->GetCurCamera();
    const engine::Node& lens = camera->GetNode();
    Vec3 seen = lens.ToLocal(worldPos);
    // Depth is raised to at least the near plane. With nearClip 0.3, a point at (2, 0, -5) becomes
    // (2, 0, 0.3): its x over z turns from -0.4, on the wrong side, into about 6.7, far out on the
    // right. A point at depth 10 stays as it is.
    seen.z = std::max(seen.z, camera->nearClip);
    const Vec3 inView = camera->WorldToViewport(lens.ToWorld(seen));
    const Vec3 beforeUi = UIManager::GetUICamera()->ViewportToWorld(inView);
    return {beforeUi.x, beforeUi.y, 0};
}

Vec3 FightManager::GetSplitUIPos(const Vec3& worldPos, UILogicType logicType) {
    const auto craft = GetMainRole();
    if (!craft) return {};
    // Zero marks the factor as not worked out yet. It is static, so it outlasts the stage that
    // first asked for it.
    if (yPosAspect == 0) yPosAspect = UIManager::ScreenAspect() / UIManager::DesignAspact();

    Vec3 onScreen = craft->GetCurCamera()->WorldToScreen(worldPos);
    if (logicType == UILogicType::NormalPart) return {UIManager::GetUIPosFromScreenPos(onScreen), 0};

    const int leftEdge = logicType == UILogicType::GoggleRight ? engine::Screen::Width() / 2 : 0;
    // Each eye's picture is half as wide as the screen. On a screen 2000 wide, x = 800 becomes 400
    // for the left eye and 400 + 1000 = 1400 for the right.
    onScreen.x = onScreen.x * 0.5f + static_cast<float>(leftEdge);
    const engine::Vec2 onCanvas = UIManager::GetUIPosFromScreenPos(onScreen);
    // The height is scaled only on the canvas, where y counts from the middle, so the centre line
    // stays put: with a factor of 0.75, 200 becomes 150 and 0 stays 0.
    return {onCanvas.x, onCanvas.y * yPosAspect, 0};
}

void FightManager::OnSkipDibaiRecord() {
    if (GetMainRole()) instance->OnRecordPlayOver();
}

}  // namespace game
