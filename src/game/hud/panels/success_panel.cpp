/*
 * Takes the result of a won stage, makes room for it on the HUD and merges it into the profile
 * while the panel is being built. Open fills the statics first, since OnInit and the save read
 * them. The copies show their final texts once the opening effect has ended, by which time the
 * save is done. Closing brings the HUD marks back.
 */
#include "game/hud/panels/success_panel.h"

#include <algorithm>

#include "game/core/helpers/game_helper.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/pass_stage_save_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/stage_data.h"
#include "game/hud/panels/stage_panels.h"
#include "game/hud/panels/sucess_logic.h"
#include "game/menus/level_select/select_level_mgr.h"

namespace game {

namespace {

constexpr int starsForEndless = 15;  // over all fights

void Unlock(SaveGameType type, int index) {
    // A slot that is already open is left alone, because the zero score and stars written below
    // would wipe its results.
    if (PlayerInfoStore::GetCurStageInfo(type, index)->lockinfo() != PlayerInfoStore::lockedMark) return;
    PlayerInfoStore::SaveGameInfo(type, index, 0, PlayerInfoStore::noTime, 0);
}

}  // namespace

void SuccessPanel::Open(const StageInfo& result, bool isNewRecord) {
    GameHelper::PlaySuccessAudio();
    stageInfo = result;
    bNewRecord = isNewRecord;
    StagePanels::MakeRoomForResult();
    Panel::Open();
}

void SuccessPanel::Closed() {
    // Asked before the base class acts, so the marks come back only if there was a panel to hide
    // them for.
    if (instance) StagePanels::ShowHudMarks(true);
    Panel::Closed();
}

void SuccessPanel::Clear() {
    Closed();
    Panel::Clear();
}

// The copies are built before the save and filled after it: the lap popup compares the run with the old
// records, while the best result includes it.
void SuccessPanel::OnInit() {
    copies.Attach(GetNode(), stageInfo, bNewRecord);
    StagePanels::PlayOpenEffect(copies).OnComplete(engine::Bind(this, &SuccessPanel::ShowResult));
    if (CanSava(PlayerInfo::GetCurPlayMode())) SaveGame();
}

void SuccessPanel::OnReopen() {
    StagePanels::PlayOpenEffect(copies);
}

void SuccessPanel::ShowResult() {
    copies.ForEach(&SucessLogic::initSet);
}

bool SuccessPanel::CanSava(PlayMode mode) {
    // Courses marked as DIY are never saved, whatever the mode.
    if (stageInfo.stageDataItem->isDiy) return false;
    return mode == PlayMode::FightNormal || mode == PlayMode::CrossingMode ||
           mode == PlayMode::CollectionMode || PlayerInfo::IsRealCtrlMode();
}

void SuccessPanel::SaveGame() {
    const StageInfo& run = stageInfo;
    const SaveGameType type = PlayerInfo::GetCurSaveType();
    const int index = PlayerInfo::GetStageCount();
    const std::string stageId = PlayerInfo::GetStageData()->stageId;

    const auto curSaveInfo = PlayerInfoStore::GetCurStageInfo(type, index);
    // Each value is merged by itself. A slot with 80 points, 3 stars and 60 seconds, after a run
    // with 90 points, 2 stars and 65 seconds, holds 90, 3 and 60.
    const int score = std::max(run.iFinalScore, curSaveInfo->hightscore());
    const int stars = std::max(run.starCount, curSaveInfo->starcount());
    const float time = std::min(run.iFinalTime, curSaveInfo->totalbesttime());
    // A copy, because GetBestCircleTime sorts it in place: laps of 31, 28 and 30 give 28 and are
    // saved as 28, 30, 31, while the run keeps the order flown.
    std::vector<float> laps = run.everyCircleTime;
    const float runBestLap = GetBestCircleTime(laps);

    if (type == SaveGameType::SimCrossGround) {
        const float storedBestLap = PassStageSaveInfo::GetStageBestTime(stageId);
        // A stored lap of zero or less counts as no record, so the run's own best is taken.
        const float bestLap = storedBestLap > 0 ? std::min(storedBestLap, runBestLap) : runBestLap;
        PlayerInfoStore::SaveSimGroundInfo(type, index, score, time, stars, laps, bestLap);
    } else {
        PlayerInfoStore::SaveGameInfo(type, index, score, time, stars);
    }
    // The stage's records get the run as it was flown, not the merged values.
    PassStageSaveInfo::UpdatePassInfo(stageId, type, run.iFinalScore, runBestLap, run.iFinalTime,
                                      run.starCount);
    OpenNextStage(type, index);

    PassStageSaveInfo::SaveData();
    PlayerLocalDataMgr::SaveData();
    SelectLevelMgr::SetStageInfo(type, run.stageDataItem->stageId);
}

float SuccessPanel::GetBestCircleTime(std::vector<float>& laps) {
    std::ranges::sort(laps);
    return laps.empty() ? -1 : laps.front();
}

void SuccessPanel::OpenNextStage(SaveGameType curType, int curCout) {
    if (curType == SaveGameType::FightEndless) return;
    // Stages count from 1. In a list of 10, winning stage 9 opens 10, and winning stage 10 opens
    // nothing.
    if (curCout != std::ssize(PlayerInfoStore::GetStageListByType(curType))) Unlock(curType, curCout + 1);
    // SaveGame has stored the slot before this, so stars won just now can complete the 15.
    if (curType == SaveGameType::FightNormal &&
        PlayerInfoStore::GetTotalStarCountByType(curType) >= starsForEndless) {
        Unlock(SaveGameType::FightEndless, 1);
    }
}

}  // namespace game
