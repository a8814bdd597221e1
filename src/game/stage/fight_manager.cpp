#include "game/stage/fight_manager.h"

#include <utility>

#include "engine/render/models/sky.h"
#include "engine/scene/world.h"
#include "game/core/app/time_manager.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/logger.h"
#include "game/core/overlays/ui_loading.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/stages/stage_data.h"
#include "game/flight/craft/main_role.h"
#include "game/hud/dis_and_votage.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/hud/minimap/hud_mini_map_mgr.h"
#include "game/hud/panels/ready_panel.h"
#include "game/stage/combat/npc_mgr.h"
#include "game/stage/course/check_points_mgr.h"
#include "game/stage/props/gift_mgr.h"
#include "game/stage/props/guide_prop_mgr.h"
#include "game/stage/teaching/teaching_panel.h"

namespace game {

using engine::Bind;
using engine::Node;
using engine::Ref;

namespace {

constexpr float guidePropsDelay = 0.4f;  // seconds after the start
constexpr float realRootLift = 10;       // world units for each unit of the fly-height setting

void Activate(const Ref<Node>& root, bool active) {
    if (root) root->SetActive(active);
}

void LiftToFlyHeight(Node& root, float lift) {
    root.SetPosition({0, lift * PlayerInfoStore::FlyHeight(), 0});
}

Ref<engine::Skybox> SkyboxOf(const Ref<Node>& node) {
    return node ? node->Get<engine::Skybox>() : nullptr;
}

// Finds a node at the top of the scene even while it is switched off.
Ref<Node> FindTopNode(std::string_view name) {
    for (const Ref<Node>& node : engine::World::Current().TopNodes()) {
        if (node->Name() == name) return node;
    }
    return {};
}

}  // namespace

Ref<FightManager> FightManager::InitInstance() {
    if (instance) return instance;
    const Ref<Node> controller = FindTopNode("FightRoot")->At("FightManager");
    if (!PlayerInfo::IsRealCtrlMode()) LeaveEditView(*controller);
    instance = controller->Add<FightManager>();
    instance->Init();
    return instance;
}

// A landscape loads showing its editing camera, which holds the sky that the craft is to see.
void FightManager::LeaveEditView(Node& controller) {
    const Ref<Node> editRoot = FindTopNode("EditRoot");
    Activate(editRoot, false);
    controller.Parent()->SetActive(true);
    if (!editRoot) return;

    const auto editSky = SkyboxOf(editRoot->Find("Camera"));
    const auto craftSky = SkyboxOf(controller.Find("PlayerRoot/PlayerSimulation/First"));
    if (editSky && craftSky) craftSky->sky = editSky->sky;
}

void FightManager::Init() {
    playerRootTr = GetNode().Find("PlayerRoot");
    npcRootTr = GetNode().Find("NpcRoot");
    giftRootTr = GetNode().Find("GiftRoot");
    cpRootTr = GetNode().Find("CpRoot");
    guideRootTr = GetNode().Find("GuideRoot");

    curPlayerData = PlayerInfo::GetPlayerData();
    curStageData = PlayerInfo::GetStageData();
    curPlayMode = PlayerInfo::GetCurPlayMode();
    curSceneData = PlayerInfo::GetCurSceneData();

    InitMainRole();
    if (FightConsts::IsTypeHaveMinimap(curPlayMode)) HudMiniMapMgr::Show(true);
    GameHelper::PlayCurBgAudio();

    if (FightConsts::IsDibaiStage(curStageData->stageId)) {
        mainRole->ChangeView(false);
    } else {
        RequestHud();
    }

    if (PlayerInfo::IsRealCtrlMode() && !FightConsts::IsTeachingMode(curPlayMode)) {
        PlayerInfo::OnRealFlyStart();
        mainRole->OnRealFlyStart();
    }
    UILoading::Show(false);
    canReceiveRemoteInput = true;
}

void FightManager::InitMainRole() {
    const bool isReal = PlayerInfo::IsRealCtrlMode();
    Activate(playerRootTr->Find(isReal ? "PlayerSimulation" : "Player"), false);
    playerTr = playerRootTr->At(isReal ? "Player" : "PlayerSimulation");
    playerTr->SetActive(true);
    mainRole = playerTr->Add<MainRole>();
    mainRole->Init(curPlayerData, curPlayMode);
}

// The HUD answers in a later frame the first time, and at once when its template is cached.
void FightManager::RequestHud() {
    FightUIMgr::GetInstance(Bind(this, &FightManager::InitFightObjects));
}

void FightManager::InitFightObjects() {
    curState = FightState::Inited;
    if (FightConsts::IsTeachingMode(curPlayMode)) {
        TeachingPanel::Open(curPlayMode);
    } else if (FightConsts::IsFightMode(curPlayMode)) {
        InitNpcMgr();
    } else if (curPlayMode == PlayMode::CrossingMode) {
        InitCpMgr();
    } else if (curPlayMode == PlayMode::CollectionMode) {
        InitGiftMgr();
    }
    ActiveCpRoot(false);
    ActiveGiftRoot(false);
    ActiveNpcRoot(false);
    ActiveGuideRoot(false);

    if (!FightConsts::CanShowReadyPanel(curPlayMode, curStageData)) return OnGameReady();
    LayOutAheadOfDrone();
    ReadyPanel::Open(Bind(this, &FightManager::OnGameReady), GetInitMarkHeight(),
                     PlayerInfo::IsRealCtrlMode());
    DisAndVotage::Open();
    isReadyPanelShow = true;
    FightUIMgr::OpenBeforeReady();
}

void FightManager::InitCpMgr() {
    if (!cpRootTr) return Logger::LogError("InitCpMgr cpRootTr is null!");
    if (PlayerInfo::IsRealCtrlMode()) LiftToFlyHeight(*cpRootTr, realRootLift);
    cpMgr = cpRootTr->Add<CheckPointsMgr>();
    if (curStageData->crossInfo.empty()) return;
    cpMgr->Init(curStageData);
    HudMiniMapMgr::SetCenterPos(cpMgr->GetCheckPointsCenter());
}

void FightManager::InitGiftMgr() {
    if (!giftRootTr) return Logger::LogError("InitGiftMgr giftRootTr is null");
    if (curStageData->giftInfo.empty()) return;
    LiftToFlyHeight(*giftRootTr, PlayerInfo::IsRealCtrlMode() ? realRootLift : 1);
    giftMgr = giftRootTr->Add<GiftMgr>();
    giftMgr->Init(curStageData);
}

void FightManager::InitNpcMgr() {
    if (!npcRootTr) return Logger::LogError("InitNpcMgr npcRootTr is null！");
    if (curStageData->npcSettings.empty()) return;
    if (PlayerInfo::IsRealCtrlMode()) LiftToFlyHeight(*npcRootTr, realRootLift);
    npcMgr = npcRootTr->Add<NpcMgr>();
    npcMgr->Init(curStageData);
}

void FightManager::InitGuideInfo() {
    if (!guideRootTr || curStageData->guideInfo.empty()) return;
    guidePropMgr = guideRootTr->GetOrAdd<GuidePropMgr>();
    guidePropMgr->Init(curStageData);
}

// The height that the ready panel tells the player to climb to.
float FightManager::GetInitMarkHeight() const {
    if (PlayerInfo::IsRealCtrlMode()) return PlayerInfoStore::FlyHeight();
    if (cpMgr) return cpMgr->GetFirstItemHeight();
    if (giftMgr) return giftMgr->GetFirstItemHeight();
    if (npcMgr) return npcMgr->GetFirstItemHeight();
    return 0;
}

void FightManager::OnGameReady() {
    ActiveCpRoot(true);
    ActiveGiftRoot(true);
    ActiveNpcRoot(true);
    if (cpMgr) cpMgr->StartPlay();
    if (npcMgr) npcMgr->StartStage();
    if (HasNothingToPlayFor()) OnFightOver();
    // Waves that have no drone to send have ended the stage already, and that end stands.
    if (mainRole->IsGameOver()) return;
    mainRole->StartFire();
    PlaceBeforeFirstTarget();

    FightUIMgr::OpenAfterReady();
    FightUIMgr::StartFire();
    curState = FightState::Started;
    // A race's clock waits for the first checkpoint, and a collecting stage's for the first gift.
    if (FightConsts::IsFightMode(curPlayMode)) FightUIMgr::StartCountDown();
    TimeManager::RunAfterTime(guidePropsDelay, Bind(this, &FightManager::ShowGuideProps));
}

// A race without a checkpoint, or a collecting stage without a gift, has nothing that could end it later, so
// it is judged as it starts, as waves without a drone are.
bool FightManager::HasNothingToPlayFor() const {
    if (curPlayMode == PlayMode::CrossingMode) return !cpMgr || !cpMgr->HasCheckPoints();
    if (curPlayMode == PlayMode::CollectionMode) return !giftMgr || giftMgr->Gifts().empty();
    return false;
}

// A real drone cannot be carried to the start, so the stage is laid out ahead of wherever it hovers.
void FightManager::PlaceBeforeFirstTarget() {
    if (PlayerInfo::IsRealCtrlMode()) ResetMainRoleFaceNextTarget(curStageData->firstDistance);
}

// Done once more while the ready panel waits, so that the compass reads then what it will when play begins,
// and not the heading that the last stage gave the drone. Waves send their first drone only at the start,
// and it comes facing north.
void FightManager::LayOutAheadOfDrone() {
    if (!PlayerInfo::IsRealCtrlMode()) return;
    if (GetNextFaceTarget()) return PlaceBeforeFirstTarget();
    PlayerInfo::FaceToCheckPoint({});
}

void FightManager::ActiveCpRoot(bool active) {
    Activate(cpRootTr, active);
}

void FightManager::ActiveGiftRoot(bool active) {
    Activate(giftRootTr, active);
}

void FightManager::ActiveNpcRoot(bool active) {
    Activate(npcRootTr, active);
}

void FightManager::ActiveGuideRoot(bool active) {
    Activate(guideRootTr, active);
}

// Pauses do not nest: a second one keeps what the first remembered, and a resume without a pause leaves the
// state alone.
void FightManager::OnPause(bool pause) {
    if (npcMgr) npcMgr->PauseSatge(pause);
    if (pause && curState != FightState::Paused) preState = std::exchange(curState, FightState::Paused);
    if (!pause && curState == FightState::Paused) curState = preState;
    if (mainRole) mainRole->OnPause(pause);
}

void FightManager::Reset() {
    mainRole->ResetToOrigin();
    if (curPlayMode != PlayMode::CrossingMode) return;
    mainRole->ResetScore();
    FightUIMgr::ResetProgress();
    if (cpMgr) cpMgr->ReInit();
}

void FightManager::OnRecordPlayOver() {
    RequestHud();
    mainRole->ChangeView(true);
    mainRole->StopRecordPlay();
}

Ref<Node> FightManager::GetNextFaceTarget() const {
    if (cpMgr) return cpMgr->GetNextCpTr();
    if (giftMgr) return giftMgr->GetNextGiftTr();
    if (npcMgr) return npcMgr->GetFirstNpcTr();
    return {};
}

}  // namespace game
