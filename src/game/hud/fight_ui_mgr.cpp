/*
 * Builds and tears down the single HUD instance and passes calls from flight code on to its
 * widgets. GetInstance starts the load, OnInit receives the finished node, hides it and fills
 * `instance`, and the Open functions make it visible. Pushes from outside mostly go to the copy
 * that Normal returns, either to the logic itself or to a widget fetched with WidgetOf, while
 * OnFrame pulls the GPS and battery values on its own. Clear ends the cycle and empties
 * `instance`, after which a new HUD can be asked for.
 */
#include "game/hud/fight_ui_mgr.h"

#include "game/core/helpers/logger.h"
#include "game/data/play/player_info.h"
#include "game/flight/link/drone_protocol.h"
#include "game/hud/dis_and_votage.h"
#include "game/hud/fight_ui_logic.h"
#include "game/hud/widgets/bullet_info_mgr.h"
#include "game/hud/widgets/cp_mark_go.h"
#include "game/hud/widgets/cross_time_info.h"
#include "game/hud/widgets/fight_time_mgr.h"
#include "game/hud/widgets/forcus_point_mgr.h"
#include "game/hud/widgets/horizon_ctrl.h"
#include "game/hud/widgets/main_role_effect.h"
#include "game/hud/widgets/npc_mark_go.h"
#include "game/hud/widgets/score_info_mgr.h"

namespace game {

engine::Ref<FightUILogic> FightUIMgr::Normal() {
    return instance ? instance->copies.Normal() : nullptr;
}

// Takes a pointer to member, so WidgetOf(&FightUILogic::timeMgr) yields the clock of the normal
// copy. The result is empty both without a HUD and when that member holds no widget, so one test
// at the caller covers the two cases.
template <class Widget>
engine::Ref<Widget> FightUIMgr::WidgetOf(engine::Ref<Widget> FightUILogic::*widget) {
    return instance ? (*Normal()).*widget : nullptr;
}

// --- Life cycle

engine::Ref<FightUIMgr> FightUIMgr::GetInstance(std::function<void()> callback) {
    // Stored even when a HUD exists, in which case it waits for the next build. A second request
    // made before the build replaces the callback of the first.
    onInitCallback = std::move(callback);
    if (!instance)
        UIManager::InstantiateToNormalRoot("Fight/FightUIPanel", "FightUIPanel", &FightUIMgr::OnInit);
    // Still empty while the HUD is loading, so a caller that needs the new HUD does its work in
    // the callback.
    return instance;
}

void FightUIMgr::OnInit(const engine::Ref<engine::Node>& newGo) {
    if (!newGo) return Logger::LogError("FightUIPanel OnInit  newGo is null!");
    if (instance) return newGo->DestroyNow();  // it was asked for twice while loading
    newGo->SetActive(false);
    newGo->SetSiblingIndex(0);  // beneath every panel
    // `instance` is set before the elements are linked and before the callback runs, so the static
    // functions already reach this HUD from inside the callback.
    instance = newGo->Add<FightUIMgr>();
    instance->InitElements();
    DisAndVotage::Open();
    // The slot is emptied before the call, so the callback runs once and may itself store a new
    // one through GetInstance.
    if (const auto callback = std::exchange(onInitCallback, nullptr)) engine::Guard(callback);
}

void FightUIMgr::InitElements() {
    copies.Attach(GetNode());
    copies.Normal()->LinkWidgets();
    // The layout may also be switched while the HUD waits behind the ready panel.
    FollowDisplayMode([this] { RefreshUI(); }, RefreshSpan::UntilDestroyed);
}

void FightUIMgr::Open(bool isAfterReady) {
    if (!instance) return;
    instance->Active(true);
    // Called on each copy, unlike the pushes below, which go to the normal copy alone.
    instance->copies.ForEach(&FightUILogic::ActiveComAtReady, isAfterReady);
}

void FightUIMgr::OpenBeforeReady() {
    // In real control mode nothing is opened here, so the HUD stays hidden until OpenAfterReady.
    if (!PlayerInfo::IsRealCtrlMode()) Open(false);
}

void FightUIMgr::OpenAfterReady() {
    Open(true);
}

void FightUIMgr::ResetProgress() {
    const auto clock = WidgetOf(&FightUILogic::timeMgr);
    // Without a clock the whole reset is skipped, including the reopening and the button.
    if (!clock) return;
    clock->Reset();
    OpenAfterReady();
    Normal()->UpdateResetPosBtnState();
}

void FightUIMgr::OnGameOver() {
    StopCountDown();
    StopFire();
    // The two stops above test for the HUD through WidgetOf. Here Normal is dereferenced directly,
    // and it is empty without a HUD, so the test has to be made on the spot.
    if (instance) Normal()->HideResetPosBtn();
}

void FightUIMgr::Clear() {
    if (!instance) return;
    // This call and the next work through `instance`, so they must come before the node is
    // destroyed and the reference emptied.
    StopCountDown();
    PlayLowPowerEffect(false);  // without a HUD nobody would ever end the warning sound
    instance->GetNode().DestroyNow();
    // Once this is empty, the static functions do nothing again and the next GetInstance builds a
    // new HUD.
    instance = nullptr;
    DisAndVotage::Clear();
}

void FightUIMgr::OnFrame() {
    // A fix value of 1 alone counts as a fix; other values are passed on as false.
    copies.Normal()->UpdateGps(DroneProtocol::GPS_fix == 1, DroneProtocol::satellites);
    copies.Normal()->UpdateBattery(DroneProtocol::fCurVoltage, DroneProtocol::minVoltage,
                                   DroneProtocol::maxVoltage);
}

// --- The stage clock and the lap timer

void FightUIMgr::StartCountDown() {
    if (const auto clock = WidgetOf(&FightUILogic::timeMgr)) clock->StartCountDown();
}

void FightUIMgr::StopCountDown() {
    if (const auto clock = WidgetOf(&FightUILogic::timeMgr)) clock->StopCountDown();
}

void FightUIMgr::PauseTimeCount(bool pause) {
    if (const auto clock = WidgetOf(&FightUILogic::timeMgr)) clock->OnPause(pause);
}

float FightUIMgr::GetCostTime() {
    const auto clock = WidgetOf(&FightUILogic::timeMgr);
    return clock ? clock->GetCostTime() : 0;
}

float FightUIMgr::GetLeftTimePercent() {
    const auto clock = WidgetOf(&FightUILogic::timeMgr);
    // Zero also stands for a missing clock, so the result alone does not tell that case from a
    // time limit that has run out.
    return clock ? clock->GetLeftTimePercent() : 0;
}

void FightUIMgr::StopCrossTimeUpdate() {
    if (const auto laps = WidgetOf(&FightUILogic::crossTimeInfo)) laps->Stop();
}

void FightUIMgr::UpdateCrossInfo(float curCirclrTime, int curCircleIdx) {
    if (const auto laps = WidgetOf(&FightUILogic::crossTimeInfo)) laps->UpdateUi(curCirclrTime, curCircleIdx);
}

// --- Firing, hit points and score

void FightUIMgr::StartFire() {
    if (const auto fire = WidgetOf(&FightUILogic::bulletInfoMgr)) fire->StartFire();
}

void FightUIMgr::StopFire() {
    if (const auto fire = WidgetOf(&FightUILogic::bulletInfoMgr)) fire->StopFire();
}

void FightUIMgr::UpdateHpInfo(int curHp, int maxHp) {
    if (instance) Normal()->UpdateFHp(curHp, maxHp);
}

void FightUIMgr::UpdateScoreInfo(int score) {
    if (const auto display = WidgetOf(&FightUILogic::scoreInfoMgr)) display->UpdateScoreNum(score);
}

void FightUIMgr::ShowScoreTip(int scoreNum, const Vec3& worldPos) {
    if (instance) Normal()->CreateScoreTip(scoreNum, worldPos);
}

void FightUIMgr::ShowHpTip(int hurtPoint, const Vec3& worldPos) {
    if (instance) Normal()->CreateHpTip(hurtPoint, worldPos);
}

// --- The aim point and the marks

void FightUIMgr::OnAimedTarget(const engine::Ref<Npc>& target) {
    if (const auto aim = WidgetOf(&FightUILogic::forcusPointMgr)) aim->AimTarget(target);
}

void FightUIMgr::OnLockTarget(const engine::Ref<Npc>& target) {
    if (const auto aim = WidgetOf(&FightUILogic::forcusPointMgr)) aim->LockTarget(target);
}

void FightUIMgr::OnLostAimedTarget() {
    if (const auto aim = WidgetOf(&FightUILogic::forcusPointMgr)) aim->OnLostAimedTarget();
}

void FightUIMgr::OnLostLockedTarget() {
    if (const auto aim = WidgetOf(&FightUILogic::forcusPointMgr)) aim->OnLostLockedTarget();
}

engine::Ref<NpcMarkGo> FightUIMgr::GetNewNpcMarkGo(const std::string& goName) {
    // Without a HUD the caller gets an empty reference and has to test it before use.
    return instance ? Normal()->GetNewNpcMark(goName) : nullptr;
}

engine::Ref<CpMarkGo> FightUIMgr::GetCpMarkGo(const std::string& goName) {
    return instance ? Normal()->GetNewCpMark(goName) : nullptr;
}

void FightUIMgr::ActiveAllNpcMark(bool active) {
    if (instance) Normal()->ShowNpcMarks(active);
}

void FightUIMgr::ActiveAllCpMark(bool active) {
    if (instance) Normal()->ShowCpMarks(active);
}

// --- The horizon and the hit effects

void FightUIMgr::OnMainRoleBeAttack(const Vec3& uiPos) {
    if (const auto effect = WidgetOf(&FightUILogic::mainRoleEffect)) effect->PlayBeAttackEffect(uiPos);
}

void FightUIMgr::HorizonCtrlShow(bool show) {
    if (const auto horizon = WidgetOf(&FightUILogic::horizonCtrl)) horizon->Show(show);
}

void FightUIMgr::HorizonCtrlUpdateData(float move, float rot) {
    if (const auto horizon = WidgetOf(&FightUILogic::horizonCtrl)) horizon->UpdateData(move, rot);
}

// --- Other displays

void FightUIMgr::PlayLowPowerEffect(bool show) {
    if (instance) Normal()->ShowLowPowerTips(show);
}

void FightUIMgr::ActivePauseBtn(bool active) {
    if (instance) Normal()->ShowOrHidePauseBtn(active);
}

void FightUIMgr::ShowSimZoneMark() {
    if (instance) Normal()->ShowSimMark(true);
}

void FightUIMgr::HideSimMark() {
    if (instance) Normal()->ShowSimMark(false);
}

void FightUIMgr::UpdateOsdMark(bool show, float height) {
    if (instance) Normal()->ShowOsdMark(show, height);
}

void FightUIMgr::ShowUnlockOrResetMark(bool show, bool unlock) {
    if (instance) Normal()->UpdateSimActionTip(show, unlock);
}

int FightUIMgr::GetResetCount() {
    // The count belongs to FightUILogic as a class and not to one copy, yet it reads as zero while
    // there is no HUD.
    return instance ? FightUILogic::GetResetCount() : 0;
}

}  // namespace game
