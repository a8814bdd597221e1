// The half of PlayerInfoStore that deals with lifetime totals and stage slots.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/helpers/json_helper.h"
#include "game/data/config/fight_consts.h"
#include "game/data/profile/game_data_save.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/type_data.h"

namespace game {

namespace {

// UpdateStageInfo points this at the progress inside the loaded profile, so what the methods below
// change goes out with the next write of the whole profile. The Add methods and SaveData need it
// to be set; the reading methods also work without it.
Handle<StageAllSaveInfo> allInfo;

// For reading: a blank record stands in until the profile is loaded.
const StageAllSaveInfo& Totals() {
    return allInfo ? *allInfo : StageAllSaveInfo::default_instance();
}

// A total read from a file may already stand at the limit.
int SaturatingSum(int total, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits because an int addition could overflow before the clamp sees it.
    // With total 2147483647 and amount 5 the sum is 2147483652, which comes back as 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{total} + amount, Limits::min(), Limits::max()));
}

// Changes one stage's slot in every record of its family. A record that is too short ends the change.
template <class Change>
void UpdateSlot(SaveGameType type, int stageIndex, Change change) {
    for (const auto& family : PlayerInfoStore::StageSaveInfos()) {
        if (family->playertype() != PlayerTypeOf(type)) continue;
        // stageIndex counts from 1: index 3 needs at least three slots and changes element 2. An
        // index of 0 or less passes this test but changes no slot.
        if (family->stageitemsaveinfo_size() < stageIndex) return;
        if (stageIndex >= 1) change(*family->mutable_stageitemsaveinfo(stageIndex - 1));
    }
    // The stars are counted afresh instead of adding a difference, since a new result may hold
    // fewer stars than the one it replaces.
    PlayerInfoStore::InitTotalStarCount();
}

// Overwrites without comparing, so a lower score or a slower time replaces a better one. Whether a
// result deserves to be kept has to be settled before the call.
void StoreResult(StageItemSaveInfo& slot, int score, float time, int stars) {
    slot.set_hightscore(score);
    slot.set_totalbesttime(time);
    slot.set_starcount(stars);
    // A stored result also opens its slot, even if the stage was still locked in the record.
    slot.set_lockinfo(PlayerInfoStore::openMark);
}

}  // namespace

// The total read with the record is replaced at once by a fresh count of its slots, so the two
// agree from here on.
void PlayerInfoStore::UpdateStageInfo(Handle<StageAllSaveInfo> saveinfo) {
    allInfo = std::move(saveinfo);
    InitTotalStarCount();
}

int PlayerInfoStore::TotalKillEenmy() {
    return Totals().totalkilleenmy();
}

void PlayerInfoStore::AddTotalKillEenmy(int count) {
    allInfo->set_totalkilleenmy(SaturatingSum(TotalKillEenmy(), count));
}

int PlayerInfoStore::TotalCrossItem() {
    return Totals().totalcrossitem();
}

void PlayerInfoStore::AddTotalCrossItem(int count) {
    allInfo->set_totalcrossitem(SaturatingSum(TotalCrossItem(), count));
}

int PlayerInfoStore::TotalCollectItem() {
    return Totals().totalcollectitem();
}

void PlayerInfoStore::AddTotalCollectItem(int count) {
    allInfo->set_totalcollectitem(SaturatingSum(TotalCollectItem(), count));
}

float PlayerInfoStore::TotalTime() {
    return JsonHelper::RoundFixedTwo(Totals().totaltime());
}

void PlayerInfoStore::AddTotalTime(float seconds) {
    // Adds to the raw field and not to TotalTime(), whose rounding would otherwise pile up with
    // each addition.
    allInfo->set_totaltime(Totals().totaltime() + seconds);
}

int PlayerInfoStore::TotalDis() {
    return Totals().totaldis();
}

void PlayerInfoStore::AddTotalDis(int metres) {
    allInfo->set_totaldis(SaturatingSum(TotalDis(), metres));
    // Of the adders here, this one alone also calls SaveDataToServer. Totals added before it are
    // already in the record by then.
    GameDataSave::SaveDataToServer();
}

int PlayerInfoStore::TotalStarCount() {
    return Totals().totalstarcount();
}

void PlayerInfoStore::SetTotalStarCount(int count) {
    allInfo->set_totalstarcount(count);
}

void PlayerInfoStore::InitTotalStarCount() {
    // Without a record there is nothing to store the sum in, and SetTotalStarCount would
    // dereference an empty handle.
    if (!allInfo) return;
    int stars = 0;
    // Families with 12 and 9 stars give 21. Records whose type is not in saveFamilies do not
    // count, and of two records with one type only the last does.
    for (const SaveGameType type : saveFamilies) stars = SaturatingSum(stars, GetTotalStarCountByType(type));
    SetTotalStarCount(stars);
}

int PlayerInfoStore::GetTotalStarCountByType(SaveGameType type) {
    const auto family = GetTypeStageInfo(type);
    int stars = 0;
    for (const auto& slot : family->stageitemsaveinfo()) stars = SaturatingSum(stars, slot.starcount());
    return stars;
}

std::vector<std::string> PlayerInfoStore::GetStageListByType(SaveGameType type) {
    using enum SaveGameType;
    // The table holds functions, not ids, so each id is fetched at the time of the call.
    static constexpr std::pair<SaveGameType, const std::string& (*)()> listIds[] = {
        {FightEndless, FightConsts::EndlessTypeId},
        {FightNormal, FightConsts::FightTypeId},
        {Cross, FightConsts::CrossTypeId},
        {Collect, FightConsts::CollectionTypeId},
        {CrossFree, FightConsts::CrossFreeTypeId},
        {SimCrossFree, FightConsts::simCrossFreeTypeId},
        {SimFight, FightConsts::simFightTypeId},
        {SimCollect, FightConsts::simCollectTypeId},
        {SimCrossSky, FightConsts::simCrossSkyTypeId},
        {SimCrossGround, FightConsts::simCrossGroundTypeId},
    };
    for (const auto& [family, listId] : listIds) {
        if (family == type) return TypeDataMgr::GetStageIds(listId());
    }
    // A type outside the table has no stages, and NewProgress then makes a family without slots
    // for it.
    return {};
}

std::vector<Handle<StageSaveInfo>> PlayerInfoStore::StageSaveInfos() {
    if (!allInfo) return {};
    std::vector<Handle<StageSaveInfo>> families;
    // UpdateSlot and the lookups below rely on these handles pointing into the live record; with
    // copies, their changes would be lost.
    for (auto& family : *allInfo->mutable_stagesaveinfo()) families.push_back(allInfo.Inner(&family));
    return families;
}

Handle<StageSaveInfo> PlayerInfoStore::GetTypeStageInfo(SaveGameType type) {
    // The blank record lets callers go on without a null check when the type is missing. It
    // belongs to no profile, so a change made to it is not saved.
    auto last = Handle<StageSaveInfo>::Of({});
    for (const auto& family : StageSaveInfos()) {
        if (family->playertype() == PlayerTypeOf(type)) last = family;
    }
    return last;
}

Handle<StageItemSaveInfo> PlayerInfoStore::GetCurStageInfo(SaveGameType type, int stageCount) {
    const auto family = GetTypeStageInfo(type);
    // With five slots the counts 1 to 5 are accepted, and 5 reads element 4. Both 0 and 6 give a
    // blank slot.
    if (stageCount < 1 || stageCount > family->stageitemsaveinfo_size())
        return Handle<StageItemSaveInfo>::Of({});
    return family.Inner(family->mutable_stageitemsaveinfo(stageCount - 1));
}

Handle<StageItemSaveInfo> PlayerInfoStore::GetCurStageInfo(std::string_view stageType,
                                                           std::string_view stageId) {
    auto last = Handle<StageItemSaveInfo>::Of({});
    for (const auto& family : StageSaveInfos()) {
        if (family->playertype() != stageType) continue;
        for (auto& slot : *family->mutable_stageitemsaveinfo()) {
            // The search runs on after a match, so the last of several equal ids wins. Unlike the
            // lookup by number, it also finds a slot in an earlier record of the same type.
            if (slot.stageid() == stageId) last = family.Inner(&slot);
        }
    }
    return last;
}

float PlayerInfoStore::GetSaveTime(SaveGameType type, int stageCount) {
    return GetCurStageInfo(type, stageCount)->totalbesttime();
}

void PlayerInfoStore::SaveGameInfo(SaveGameType saveType, int valueIndex, int score, float time, int stars) {
    UpdateSlot(saveType, valueIndex, [&](StageItemSaveInfo& slot) { StoreResult(slot, score, time, stars); });
}

void PlayerInfoStore::SaveSimGroundInfo(SaveGameType saveType, int valueIndex, int score, float time,
                                        int stars, const std::vector<float>& timelist, float bestSingleTime) {
    UpdateSlot(saveType, valueIndex, [&](StageItemSaveInfo& slot) {
        StoreResult(slot, score, time, stars);
        // Assign drops the old laps, so the list takes the length of timelist, whatever number of
        // laps the slot began with.
        slot.mutable_everycircletime()->Assign(timelist.begin(), timelist.end());
        slot.set_besttime(bestSingleTime);
    });
}

void PlayerInfoStore::SaveData() {
    PlayerLocalDataMgr::SaveStageInfoData(*allInfo);
}

}  // namespace game
