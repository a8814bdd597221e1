/*
 * Keeps a short, sorted list of finished runs for each stage, directly in the profile's list that
 * Init hands over. UpdatePassInfo builds a run, creates the stage's record if needed and lets
 * AddRun sort and trim it; the queries scan the same list. Init has to come before UpdatePassInfo
 * and SaveData, while the queries answer with nothing until then.
 */
#include "game/data/profile/pass_stage_save_info.h"

#include <algorithm>

#include "game/core/helpers/scene_helper.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/profile/profile.pb.h"

namespace game {

namespace {

constexpr int keptRuns = 10;

Handle<StagePassList> stagepassInfolist;

// Equal runs keep the order they were flown in. Only one run is dropped, however many a file brought.
void AddRun(StagePassInfo& record, const StagePassInfoItem& run, SaveGameType saveType) {
    // The new run goes to the end first, so the stable sort places it after older runs with equal
    // times.
    auto& runs = *record.mutable_passinfoitem();
    *runs.Add() = run;
    // In this mode equal total times are ordered by the quicker best lap.
    const bool lapsBreakTies = saveType == SaveGameType::SimCrossGround;
    std::stable_sort(runs.pointer_begin(), runs.pointer_end(), [&](const auto* a, const auto* b) {
        if (lapsBreakTies && a->totaltime() == b->totaltime()) return a->besttime() < b->besttime();
        return a->totaltime() < b->totaltime();
    });
    // After the sort the last run is the slowest, which may be the one just added.
    if (runs.size() > keptRuns) runs.RemoveLast();
}

}  // namespace

void PassStageSaveInfo::Init(Handle<StagePassList> stagepassinfolist) {
    stagepassInfolist = std::move(stagepassinfolist);
}

void PassStageSaveInfo::UpdatePassInfo(std::string_view id, SaveGameType saveType, int score, float besttime,
                                       float totaltime, int starcount) {
    StagePassInfoItem run;
    run.set_score(score);
    run.set_besttime(besttime);
    run.set_totaltime(totaltime);
    run.set_starcount(starcount);
    run.set_finishtime(std::to_string(SceneHelper::GetTimestamp()));

    if (!GetPassInoData(id)) {
        StagePassInfo& record = *stagepassInfolist->Add();
        record.set_stageid(std::string(id));
        record.set_playertype(PlayerTypeOf(saveType));
    }
    // Each record with this id receives the run, whereas GetPassInoData stops at the first.
    for (StagePassInfo& record : *stagepassInfolist) {
        if (record.stageid() == id) AddRun(record, run, saveType);
    }
}

Handle<StagePassInfo> PassStageSaveInfo::GetPassInoData(std::string_view id) {
    if (!stagepassInfolist) return nullptr;
    for (StagePassInfo& record : *stagepassInfolist) {
        if (record.stageid() == id) return stagepassInfolist.Inner(&record);
    }
    return nullptr;
}

float PassStageSaveInfo::GetStageBestTime(std::string_view id) {
    const auto record = GetPassInoData(id);
    if (!record || record->passinfoitem().empty()) return 0;
    // Runs are sorted by total time, so the quickest lap can sit in any of them and all are
    // compared.
    return std::ranges::min_element(record->passinfoitem(), {}, &StagePassInfoItem::besttime)->besttime();
}

std::vector<std::string> PassStageSaveInfo::GetPassStageIds(SaveGameType type) {
    if (!stagepassInfolist) return {};
    std::vector<std::string> ids;
    for (const StagePassInfo& record : *stagepassInfolist) {
        if (record.playertype() == PlayerTypeOf(type)) ids.push_back(record.stageid());
    }
    return ids;
}

void PassStageSaveInfo::SaveData() {
    PlayerLocalDataMgr::SavePassInfoData(*stagepassInfolist);
}

}  // namespace game
