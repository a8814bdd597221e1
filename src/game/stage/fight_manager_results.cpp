/*
 * Ends a stage once and turns the run into a result panel. Every ending passes through
 * OnFightOver, which marks the stage as Over, holds the craft and the enemies, and picks the check
 * for the play mode. The checks measure the run, add to the player's totals, let ResultRules judge
 * the figures against the stage row and open the success or lose panel. DIY races skip the
 * judging, and teaching modes stop at the change of state.
 */
#include "game/core/helpers/game_helper.h"
#include "game/core/helpers/logger.h"
#include "game/data/config/fight_consts.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/stage_data.h"
#include "game/flight/craft/main_role.h"
#include "game/hud/fight_ui_mgr.h"
#include "game/hud/panels/lose_panel.h"
#include "game/hud/panels/success_panel.h"
#include "game/stage/combat/npc_mgr.h"
#include "game/stage/course/check_points_mgr.h"
#include "game/stage/fight_manager.h"
#include "game/stage/props/gift_mgr.h"
#include "game/stage/result_rules.h"
#include "game/stage/stage_info.h"

namespace game {

namespace {

bool BeatsSavedScore(int score) {
    const auto slot =
        PlayerInfoStore::GetCurStageInfo(PlayerInfo::GetCurSaveType(), PlayerInfo::GetStageCount());
    // Only a higher score counts as a record: with 500 saved, 500 answers false and 501 true. The
    // slot is read without a check, so the current stage must have one.
    return score > slot->hightscore();
}

bool BeatsSavedTime(float time) {
    // Here less is better, and an equal time is no record.
    return time < PlayerInfoStore::GetSaveTime(PlayerInfo::GetCurSaveType(), PlayerInfo::GetStageCount());
}

}  // namespace

void FightManager::OnFightEnd() {
    if (instance) instance->OnFightOver();
}

void FightManager::OnMainRoleDie() {
    if (!instance) return;
    instance->OnFightOver();
    // OnFightOver returns before holding the enemies in teaching modes or when the stage had
    // already ended, so they are held here in any case.
    PauseNpces();
}

// A pause that comes after the end remembers it.
bool FightManager::IsEvaluated() const {
    return (curState == FightState::Paused ? preState : curState) == FightState::Over;
}

void FightManager::OnFightOver() {
    // The first ending wins. If the craft dies and the last gift goes afterwards, the second
    // report stops here, so totals are not added twice and no second panel opens. The state is set
    // before the calls below for the same reason: an ending that they report also stops here.
    if (IsEvaluated()) return;
    curState = FightState::Over;
    if (!mainRole || FightConsts::IsTeachingMode(curPlayMode)) return;

    mainRole->OnGameOver();
    FightUIMgr::OnGameOver();
    // The run is held before the checks, so that MeasureRun reads it at rest.
    HoldBehindResult();
    // A play mode that matches none of these branches ends as Over without a panel.
    if (FightConsts::IsFightMode(curPlayMode)) {
        CheckFightResult();
    } else if (curPlayMode == PlayMode::CollectionMode) {
        CheckCollecttionResult();
    } else if (curPlayMode == PlayMode::CrossingMode) {
        CheckCrossingResult();
    }
}

// Behind a result nothing moves, fires, scores or hurts, whatever ends the stage later. The state stays Over;
// the panel's buttons let go of the craft and the drones as they leave or restart.
void FightManager::HoldBehindResult() {
    if (npcMgr) npcMgr->PauseSatge(true);
    mainRole->OnPause(true);
}

RunFigures FightManager::MeasureRun() const {
    // Every mode but CollectionMode gets the fight score, races included, though their checks do
    // not use it. Figures whose manager the stage lacks stay at zero or at their defaults.
    RunFigures run{.score = curPlayMode == PlayMode::CollectionMode ? GetCollectScore() : GetFightScore(),
                   .time = FightUIMgr::GetCostTime(),
                   .leftHp = ResultRules::LeftHp(mainRole->Hp(), mainRole->MaxHp()),
                   .gifts = giftMgr ? giftMgr->GetGotGiftCount() : 0,
                   .hits = mainRole->GetColliderCount()};
    if (cpMgr) {
        // Hits join two counts: 2 collisions of the craft and a GetDesCount of 3 give 5.
        run.hits += cpMgr->GetDesCount();
        run.finished = cpMgr->IsAllFinished();
        run.laps = {cpMgr->firstCircleTime, cpMgr->secondCircleTime, cpMgr->thirdCircleTime};
        run.bestLap = cpMgr->GetLeastCostTime();
    }
    return run;
}

int FightManager::GetFightScore() const {
    return ResultRules::FightScore(mainRole->Score(), FightUIMgr::GetLeftTimePercent(), mainRole->Hp(),
                                   mainRole->MaxHp());
}

int FightManager::GetCollectScore() const {
    return ResultRules::CollectScore(mainRole->Score(), FightUIMgr::GetLeftTimePercent(), mainRole->Hp(),
                                     mainRole->MaxHp());
}

void FightManager::CheckFightResult() {
    const RunFigures run = MeasureRun();
    // Totals grow before the verdict, so a lost run counts toward them too.
    PlayerInfoStore::AddTotalKillEenmy(npcMgr ? npcMgr->GetKillNpcCount() : 0);
    PlayerInfoStore::AddTotalTime(run.time);

    const Verdict verdict = ResultRules::JudgeFight(*curStageData, run);
    // The order of the goals matters: first the score, then the HP left. A run that reached the
    // score but not the HP hands the lose panel {1, 0}.
    if (!verdict.won) return OnBattleLose(verdict.goals[0], verdict.goals[1]);
    StageInfo result(curStageData);
    result.SetFightModeResult(verdict.stars, run.score, run.time, run.leftHp);
    // The saved score is read before Open runs, so nothing that Open does can change the
    // comparison.
    SuccessPanel::Open(result, BeatsSavedScore(run.score));
}

void FightManager::CheckCollecttionResult() {
    const RunFigures run = MeasureRun();
    PlayerInfoStore::AddTotalTime(run.time);
    PlayerInfoStore::AddTotalCollectItem(run.gifts);

    const Verdict verdict = ResultRules::JudgeCollection(*curStageData, run);
    if (!verdict.won) return OnClollectModeLose(verdict.goals[0]);
    StageInfo result(curStageData);
    result.SetAwardModeResult(verdict.stars, run.score, run.time, run.gifts);
    SuccessPanel::Open(result, BeatsSavedScore(run.score));
}

void FightManager::CheckCrossingResult() {
    // Passed checkpoints and time are added once here for all kinds of race, whatever the verdict.
    PlayerInfoStore::AddTotalCrossItem(cpMgr ? cpMgr->GetPassedCount() : 0);
    PlayerInfoStore::AddTotalTime(FightUIMgr::GetCostTime());
    // DIY is asked first, because such a course may be a sky or a ground race and neither is to be
    // judged.
    if (curStageData->isDiy) {
        CheckDiyCrossingResult();
    } else if (PlayerInfo::IsSkyCross()) {
        CheckCrossSkyResult();
    } else {
        CheckCrossGroundResult();
    }
}

void FightManager::CheckCrossSkyResult() {
    const RunFigures run = MeasureRun();
    const Verdict verdict = ResultRules::JudgeSkyRace(*curStageData, run);
    if (!verdict.won) return OnSkyCrossingLose(verdict.goals[0]);
    StageInfo result(curStageData);
    result.SetCrossModeResult(verdict.stars, run.time, run.hits);
    SuccessPanel::Open(result, BeatsSavedTime(run.time));
}

void FightManager::CheckCrossGroundResult() {
    const RunFigures run = MeasureRun();
    const Verdict verdict = ResultRules::JudgeGroundRace(*curStageData, run);
    if (!verdict.won) return OnGroundCrossingLose(verdict.goals[0]);
    StageInfo result(curStageData);
    result.SetGroundCrossModeResult(verdict.stars, run.LapTotal(), run.laps[0], run.laps[1], run.laps[2],
                                    run.hits);
    // The record compares LapTotal, the same figure that the result shows, and not run.time as in
    // a sky race.
    SuccessPanel::Open(result, BeatsSavedTime(run.LapTotal()));
}

// A course of the player's own making has no goal, no stars and no record.
void FightManager::CheckDiyCrossingResult() {
    const RunFigures run = MeasureRun();
    StageInfo result(curStageData);
    result.SetDiyResult(PlayerInfo::IsSkyCross() ? run.time : run.LapTotal(), run.hits,
                        std::vector(run.laps.begin(), run.laps.end()));
    SuccessPanel::Open(result, false);
}

void FightManager::OpenLosePanel(std::vector<int> resultInfo) {
    // Without goals there is nothing to show as missed, so neither the panel nor the lose sound
    // comes, and the countdown is not stopped here.
    if (resultInfo.empty()) return Logger::LogError("OpenLosePanel resultInfo is null or empty!!");
    GameHelper::PlayLoseAudio();
    StageInfo result(curStageData);
    result.SetLoseResult(std::move(resultInfo));
    LosePanel::Open(result);
    FightUIMgr::StopCountDown();
}

}  // namespace game
