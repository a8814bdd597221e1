/*
 * Runs a race as a chain of targets. Init builds the gates and makes the first one the target;
 * each gate reports its pass or crash to OnPassCheckPoint, which updates the counts and the clock,
 * tests for the end and moves the target on. nextCp holds the current target, and crossFirst tells
 * whether the current round has begun. In a ground race the end gate only sends the target back to
 * the first gate, and reaching that one closes the lap.
 */
#include "game/stage/course/check_points_mgr.h"

#include "engine/assets/template.h"
#include "engine/tween/node_tweens.h"
#include "game/core/app/asset_manager.h"
#include "game/core/constants/tag_consts.h"
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/json_helper.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/scene_helper.h"
#include "game/core/helpers/string_helper.h"
#include "game/data/config/fight_consts.h"
#include "game/data/diy/sim_diy_stage_item.h"
#include "game/data/play/player_info.h"
#include "game/data/stages/mission_data.h"
#include "game/flight/craft/main_role.h"
#include "game/flight/craft/main_role_ctrl.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/stage/course/cross_check_point.h"
#include "game/stage/course/lamp_manager.h"
#include "game/stage/course/rotate_check_point.h"
#include "game/stage/fight_manager.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Vec3;

namespace {

// CountLap and the three time fields are written out for exactly three laps, so a change here
// means changing those as well.
constexpr int lapCount = 3;
constexpr float centerHeight = 10;

// The arrow swoops in on a new target, shrinking from this size.
constexpr float arrowSwoopScale = 10;
constexpr float arrowSwoopSeconds = 0.5f;

}  // namespace

void CheckPointsMgr::Init(const Row<StageDataItem>& stageItem) {
    curStageData = stageItem;
    endCpId = stageItem->crossEndId;
    mainRole = FightManager::GetMainRole();
    checkList.clear();

    const Row<MissionDataItem> mission = MissionDataMgr::GetDataItemById(stageItem->crossInfo);
    if (!mission) return;
    int idx = 0;
    for (const std::string& cpId : StringHelper::GetInfoList(mission->gameSettings)) {
        // The index rises even when a gate is skipped for missing data. If the second of three ids
        // fails, the gates have indices 0 and 2, so an index is not a position in checkList.
        CreateCheckPoint(cpId, idx++, true);
    }

    // The order matters from here on. The rails need the finished list, HideRotateCpLamp must come
    // after the rails it removes, and the arrow must exist before SetFirstCpActive moves it.
    CreateLampMgr();
    CreateArrow();
    HideRotateCpLamp();
    SetFirstCpActive();
    ResetCounts();
}

void CheckPointsMgr::CreateCheckPoint(const std::string& cpId, int idx, bool updateTrans) {
    const Row<CheckPointDataItem> row = CheckPointDataMgr::GetDataItemById(cpId);
    const Row<RoleDataItem> role = row ? RoleDataMgr::GetDataItemById(row->roleId) : nullptr;
    if (!role) return;
    const auto mould = AssetManager::GetAssetSync<engine::Template>(role->modelPath);
    if (!mould) return Logger::Log("mould is null for path = " + role->modelPath);

    // The index keeps node names distinct when an id occurs twice in the list. The gate's Init
    // looks up its HUD mark by this name.
    const Ref<Node> go = SceneHelper::InstantiateToParent(mould, GetNode(), fmt::format("{}_{}", cpId, idx));
    go->SetTag(TagConsts::npcTag);
    if (updateTrans) GameHelper::SetGoTransByStr(go, row->startTrans);

    const CheckPoint cp = FightConsts::IsCheckPointCrossType(row->type)
                              ? CheckPoint(go->Add<CrossCheckPoint>())
                              : CheckPoint(go->Add<RotateCheckPoint>());
    // The node has its tag and its place by now, and the gate joins the list only once it is
    // initialised.
    cp->Init(row, *this, idx);
    checkList.push_back(cp);
}

void CheckPointsMgr::CreateLampMgr() {
    // A user-made stage gets no rails here. A simulated ground race loads a ready-made path for
    // its stage, and the remaining cases have LampManager lay rails along the list.
    if (curStageData->isDiy) return;
    const bool isReal = PlayerInfo::IsRealCtrlMode();
    if (!isReal && PlayerInfo::IsGroundCross()) {
        const std::string path = "Prefabs/SimRoles/StagePath/" + curStageData->stageId;
        SceneHelper::InstantiateToRoot(AssetManager::GetAssetSync<engine::Template>(path), "PathGuideRoot");
    } else {
        GetNode().Add<LampManager>()->Init(checkList, isReal);
    }
}

void CheckPointsMgr::CreateArrow() {
    const Row<RoleDataItem> role = RoleDataMgr::GetDataItemById(
        PlayerInfo::IsRealCtrlMode() ? FightConsts::realCpArrowId() : FightConsts::simCpArrowId());
    if (role) arrowGo = SceneHelper::InstantiateToParent(role->modelPath, GetNode(), "CpArrow");
}

// Rails would lead straight into a pylon. Those of a leg belong to the checkpoint at its end.
void CheckPointsMgr::HideRotateCpLamp() {
    for (const CheckPoint& cp : checkList) {
        if (FightConsts::IsCheckPointCrossType(cp->Data().type)) continue;
        // Removes the leg to the pylon and the leg on from it. With a pylon at index 1 between
        // gates 0 and 2, the rails of 1 and 2 go and those of 0 stay.
        cp->DestroyLampGo();
        if (const CheckPoint following = GetNextCheckPoint(cp->Index())) following->DestroyLampGo();
    }
}

void CheckPointsMgr::StartPlay() {
    ShowArrow(nextCp);
    if (nextCp) nextCp->StartShow();
}

void CheckPointsMgr::ReInit() {
    if (checkList.empty()) return;
    // Must come before SetFirstCpActive: a reset makes every gate inactive, and would undo the new
    // target.
    ResetAllCpItems();
    SetFirstCpActive();
    ShowArrow(nextCp);  // a reset put out every rail, and a new try lights the first leg as the first did
    ResetCounts();
    FightUIMgr::StopCountDown();
    FightUIMgr::UpdateCrossInfo(0, 0);
}

void CheckPointsMgr::ResetAllCpItems() {
    for (const CheckPoint& cp : checkList) {
        cp->Reset();
        // A sky race hides its gates as they are passed, so they have to be shown again.
        cp->GetNode().SetActive(true);
    }
}

void CheckPointsMgr::ResetCounts() {
    // crossFirst is not cleared here; SetFirstCpActive does that for each round.
    curCircleIdx = desCount = passedCount = 0;
    firstCircleTime = secondCircleTime = thirdCircleTime = 0;
    isTimeStarted = isFinished = false;
}

void CheckPointsMgr::OnPassCheckPoint(CheckPointBase& cpPoint, bool success) {
    // Both counters are int variables, so the conditional yields the chosen counter itself and the
    // increment changes it.
    ++(success ? passedCount : desCount);
    if (success) GameHelper::PlayCrossOkAudio();

    if (!crossFirst) {
        OnFirstOfRound();
        // The race ends at the first gate, not at the end gate. With three gates, three laps take
        // nine reports, and the tenth, from the first gate, raises curCircleIdx to 4 and finishes.
        if (curCircleIdx == lapCount + 1) return Finish();
    }

    const bool isSkyRace = curStageData->RaceKind() == StageGroundSky::Sky;
    if (isSkyRace && EndsSkyRace(cpPoint)) return;
    // Makes the first gate the target again and clears crossFirst, so the next report counts a
    // lap.
    if (!isSkyRace && cpPoint.Data().id == endCpId) SetFirstCpActive();

    // After a lap has closed, the target is already the first gate, and moving on from the end
    // gate's index would lose it.
    if (nextCp.Get() != &cpPoint) return;
    ShowNextCheckPoint(cpPoint.Index());
    if (isSkyRace) {
        cpPoint.GetNode().SetActive(false);
        // Hiding alone would leave its entry count and lit rails for the next try.
        cpPoint.Reset();
    }
}

// The clock of a race waits for the first checkpoint, so the pilot may take any time to line up.
void CheckPointsMgr::OnFirstOfRound() {
    if (!isTimeStarted) FightUIMgr::StartCountDown();
    // A crash into the first gate starts the clock and the round just as a pass does.
    isTimeStarted = crossFirst = true;
    if (curStageData->RaceKind() == StageGroundSky::Ground) CountLap();
}

// Times the lap that ends here, and tells the HUD when the next one began.
void CheckPointsMgr::CountLap() {
    if (++curCircleIdx <= lapCount) mainRole->Controller()->OnStartNewCircle();

    // The clock shows the whole race, so the laps already timed are taken off. With readings of
    // 60.5, 118.2 and 180 at the ends of the laps, the times are 60.5, 57.7 and 61.8. On the very
    // first crossing curCircleIdx is 1, and the result is not stored.
    const float lapTime =
        JsonHelper::RoundFixedTwo(FightUIMgr::GetCostTime() - firstCircleTime - secondCircleTime);
    if (curCircleIdx == 2) firstCircleTime = lapTime;
    if (curCircleIdx == 3) secondCircleTime = lapTime;
    if (curCircleIdx == 4) thirdCircleTime = lapTime;

    if (curCircleIdx <= lapCount)
        FightUIMgr::UpdateCrossInfo(firstCircleTime + secondCircleTime, curCircleIdx);
}

bool CheckPointsMgr::EndsSkyRace(CheckPointBase& cpPoint) {
    const Handle<SimDIYStageItem>& placedItem = cpPoint.SimCpDataItem();
    // In a user-made stage the end is found by the placed record's own id. Without a match the
    // row's id is still compared below.
    if (curStageData->isDiy && placedItem && placedItem->ItemId == endCpId) {
        ReportGameOver();
        return true;
    }
    if (cpPoint.Data().id != endCpId) return false;
    // The caller returns as soon as this is true, so its own hiding of the gate is not reached.
    cpPoint.GetNode().SetActive(false);
    Finish();
    return true;
}

void CheckPointsMgr::Finish() {
    // Set before the report, so that IsAllFinished is already true while the fight is being ended.
    isFinished = true;
    ReportGameOver();
}

void CheckPointsMgr::ReportGameOver() const {
    // A craft whose game is already over gets no second ending from the course.
    if (!mainRole->IsGameOver()) FightManager::OnFightEnd();
}

void CheckPointsMgr::SetFirstCpActive() {
    if (checkList.empty()) return;
    nextCp = checkList.front();
    nextCp->StartShow();
    crossFirst = false;
    // Moves the arrow without lighting rails; StartPlay and ReInit call ShowArrow for that.
    MoveArrowTo(*nextCp);
}

void CheckPointsMgr::ShowNextCheckPoint(int removeIdx) {
    nextCp = GetNextCheckPoint(removeIdx);
    ShowArrow(nextCp);
    if (nextCp) nextCp->StartShow();
}

void CheckPointsMgr::ShowArrow(const CheckPoint& cp) {
    if (!cp) return;
    MoveArrowTo(*cp);
    cp->ActiveLampGo(true);
    if (const CheckPoint following = GetNextCheckPoint(cp->Index())) following->ActiveLampGo(true);
}

void CheckPointsMgr::MoveArrowTo(const CheckPointBase& cp) {
    const Ref<Node> holder = cp.GetArrowTr();
    if (!holder || !arrowGo) return;
    SceneHelper::SetGoToParent(arrowGo, holder);
    // Stops a swoop still running on this holder, which would otherwise go on changing the scale
    // set next. ReInit moves the arrow twice in a row, for example.
    engine::Tween::KillOf(*holder);
    holder->SetLocalScale(Vec3(arrowSwoopScale));
    engine::tween::Scale(*holder, Vec3(1), arrowSwoopSeconds);
    arrowGo->SetActive(true);
}

CheckPointsMgr::CheckPoint CheckPointsMgr::GetNextCheckPoint(int removeIdx) const {
    // Gates are added with rising indices, so the first larger index is the nearest gate ahead,
    // across any gaps. After the last gate the result is empty.
    const auto found =
        std::ranges::find_if(checkList, [&](const CheckPoint& cp) { return cp->Index() > removeIdx; });
    return found == checkList.end() ? nullptr : *found;
}

CheckPointsMgr::CheckPoint CheckPointsMgr::GetCheckPointByIdx(int index) const {
    const auto found = std::ranges::find(checkList, index, &CheckPointBase::Index);
    return found == checkList.end() ? nullptr : *found;
}

Ref<Node> CheckPointsMgr::GetNextCpTr() const {
    return nextCp ? &nextCp->GetNode() : nullptr;
}

Vec3 CheckPointsMgr::GetCheckPointsCenter() const {
    if (checkList.empty()) return {};
    Vec3 lowest = checkList.front()->GetNode().Position();
    Vec3 highest = lowest;
    for (const CheckPoint& cp : checkList) {
        lowest = glm::min(lowest, cp->GetNode().Position());
        highest = glm::max(highest, cp->GetNode().Position());
    }
    // The middle of the bounding box, not the average: gates at x = 0, 10 and 50 give 25. The
    // height is fixed whatever the gates' own heights are.
    return {(lowest.x + highest.x) / 2, centerHeight, (lowest.z + highest.z) / 2};
}

float CheckPointsMgr::GetFirstItemHeight() const {
    return checkList.empty() ? 0 : checkList.front()->GetNode().Position().y;
}

float CheckPointsMgr::GetLeastCostTime() const {
    return std::min({firstCircleTime, secondCircleTime, thirdCircleTime});
}

}  // namespace game
