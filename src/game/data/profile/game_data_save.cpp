/*
 * Translates the profile's protobuf records to JSON and back, and merges a JSON copy with the
 * local progress. Tables of member names drive ToJson and FromJson, so one name serves both as
 * protobuf field name and as JSON key; nested records and lists are added by hand around them.
 * Writing starts at the public Get methods. Reading starts at ReadDataFromServer, which parses the
 * three parts and passes the results to PlayerLocalDataMgr, with progress going through
 * SelectToSave first when isCompare is set.
 */
#include "game/data/profile/game_data_save.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

#include "game/core/helpers/logger.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/profile/profile.pb.h"

namespace game {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The members that are named after a record's fields, in the order they are written.
using Fields = std::span<const char* const>;
// Names must match the declared protobuf fields exactly, odd spelling included, because
// FindFieldByName is case-sitive and yields null for a name the record lacks. Renaming an entry
// also renames the JSON key, so copies written under the old key would no longer supply the value.
constexpr const char* totalFields[] = {"TotalKillEenmy", "TotalStarCount", "TotalDis",
                                       "TotalTime",      "TotalCrossItem", "TotalCollectItem"};
// PlayerType and the lap times are left out here: the first is taken from the family, and the
// second is a repeated field, which the single-value reflection calls in ToJson and FromJson
// cannot handle.
constexpr const char* slotFields[] = {"StageId",  "HightScore", "BestTime",
                                      "LockInfo", "StarCount",  "TotalBestTime"};
// The window mode, resolution, display mode and replay flag that PlayerInfoStore also reads are
// not listed, so they never enter the JSON, and a record built from it has their defaults.
constexpr const char* settingFields[] = {"camAngle",  "osd",         "snowflakes",
                                         "bgAudio",   "effectAudio", "flyHeight",
                                         "isFirstIn", "language",    "isHorizonOpen"};
constexpr const char* tuningFields[] = {"maxThro",    "pitchSp",       "rollSp",       "yawSp",
                                        "pitchAngle", "rollAngle",     "spPitchPid",   "spRollPid",
                                        "spYawPid",   "anglePitchPid", "angleRollPid", "angleYawPid"};
// Shared by the mobile and the PC control settings, which have the same record type.
constexpr const char* remoteFields[] = {"throDelta",      "pitchDelta",      "rollDelta",     "yawDelta",
                                        "modeBtnEventId", "resetBtnEventId", "fireBtnEventId"};
constexpr const char* diyStageFields[] = {"StageId", "SceneId", "Type", "BestTime", "Name"};
constexpr const char* diyItemFields[] = {"ItemId", "Position", "Rotation", "CpId", "StageId"};
// The repeated lap times are spread over three flat members; the index in this table is the lap's
// index in the record.
constexpr const char* lapMembers[] = {"EveryCircleTime0", "EveryCircleTime1", "EveryCircleTime2"};

// Null for an absent member, and for anything that is no object.
const Json& Member(const Json& object, const char* name) {
    // Static because a reference to it is returned and must outlive the call.
    static const Json absent;
    // The check has to come first: the const operator[] of nlohmann::json requires the key to
    // exist. contains is false for null, arrays and plain values, which makes those safe to pass
    // in.
    return object.contains(name) ? object[name] : absent;
}

// No elements for anything that is no array.
std::span<const Json> Elements(const Json& list) {
    // An absent list arrives from Member as null and ends here too, so callers can loop without a
    // check of their own.
    if (!list.is_array()) return {};
    // The span looks into the JSON value itself, so that value must outlive the loop over it.
    return list.get_ref<const Json::array_t&>();
}

// Works through reflection on the base class, so one function serves every record type. The tables
// may name only single int32, float, bool and string fields: any other type falls into the default
// branch and is read as a string, which protobuf treats as a fatal misuse.
Json ToJson(const Message& record, Fields fields) {
    const auto& values = *record.GetReflection();
    Json object = Json::object();
    for (const char* name : fields) {
        const FieldDescriptor* field = record.GetDescriptor()->FindFieldByName(name);
        switch (field->type()) {
            case FieldDescriptor::TYPE_INT32:
                object[name] = values.GetInt32(record, field);
                break;
            case FieldDescriptor::TYPE_FLOAT:
                object[name] = values.GetFloat(record, field);
                break;
            case FieldDescriptor::TYPE_BOOL:
                object[name] = values.GetBool(record, field);
                break;
            default:
                object[name] = values.GetString(record, field);
        }
    }
    return object;
}

// The mirror of ToJson, with the same limits on field types. Fields of the record that the table
// does not name keep their defaults, and callers fill in nested records and lists afterwards.
template <class Record>
Record FromJson(const Json& object, Fields fields) {
    Record record;
    const auto& values = *Record::GetReflection();
    for (const char* name : fields) {
        const FieldDescriptor* field = Record::descriptor()->FindFieldByName(name);
        // For a missing member this is a null value, so the JsonHelper call decides what the field
        // gets.
        const Json& value = Member(object, name);
        switch (field->type()) {
            case FieldDescriptor::TYPE_INT32:
                values.SetInt32(&record, field, JsonHelper::GetJsonInt(value));
                break;
            case FieldDescriptor::TYPE_FLOAT:
                values.SetFloat(&record, field, JsonHelper::GetJsonFloat(value));
                break;
            case FieldDescriptor::TYPE_BOOL:
                values.SetBool(&record, field, JsonHelper::GetJsonBoolean(value));
                break;
            default:
                values.SetString(&record, field, JsonHelper::GetJsonStr(value).value_or(""));
        }
    }
    return record;
}

// Fills only the six totals. The list of stages stays empty and is added by the caller: as JSON in
// GetStageAllSaveInfoJson, as merged records in SelectToSave.
StageAllSaveInfo LocalTotals() {
    StageAllSaveInfo totals;
    totals.set_totalkilleenmy(PlayerInfoStore::TotalKillEenmy());
    totals.set_totalstarcount(PlayerInfoStore::TotalStarCount());
    totals.set_totaldis(PlayerInfoStore::TotalDis());
    totals.set_totaltime(PlayerInfoStore::TotalTime());
    totals.set_totalcrossitem(PlayerInfoStore::TotalCrossItem());
    totals.set_totalcollectitem(PlayerInfoStore::TotalCollectItem());
    return totals;
}

// An open slot beats a locked one, then more stars win; a tie goes to the copy.
bool IsAhead(const StageItemSaveInfo& local, const StageItemSaveInfo& copy) {
    // A locked local slot never wins, whatever its stars. With both slots open, 3 local stars beat
    // 2 in the copy, while 2 against 2 keeps the copy even if the local time is better.
    if (local.lockinfo() == PlayerInfoStore::lockedMark) return false;
    return copy.lockinfo() == PlayerInfoStore::lockedMark || copy.starcount() < local.starcount();
}

// Slots are matched by position, which means nothing between lists of different lengths.
void TakeBetterSlots(const StageSaveInfo& local, StageSaveInfo& copy) {
    if (local.stageitemsaveinfo_size() != copy.stageitemsaveinfo_size()) return;
    for (int i = 0; i < local.stageitemsaveinfo_size(); ++i) {
        // The winning slot is copied whole, so its times and score stay together with its stars
        // instead of being mixed from both sides.
        if (IsAhead(local.stageitemsaveinfo(i), copy.stageitemsaveinfo(i))) {
            *copy.mutable_stageitemsaveinfo(i) = local.stageitemsaveinfo(i);
        }
    }
}

// Gives an iterator to the first family of that type, or end(). The auto& parameter lets it search
// const and mutable vectors alike; adding to the vector can invalidate the result.
auto FindFamily(auto& families, const std::string& playerType) {
    return std::ranges::find(families, playerType, &StageSaveInfo::playertype);
}

}  // namespace

void GameDataSave::ReadDataFromServer(const Json& dics) {
    // Checks presence only, not type. A member that is present but null, as
    // GetPlayerSettingInfoJson writes it without a profile, passes and becomes nullopt below.
    if (!dics.contains("StageAllSaveInfo") || !dics.contains("PlayerSettings") ||
        !dics.contains("DiySimStages"))
        return;
    PlayerLocalDataMgr::RefreshServerData(SetStageAllSaveInfoData(dics["StageAllSaveInfo"]),
                                          SetPlayerSettingInfoData(dics["PlayerSettings"]),
                                          SetDiySimStageData(dics["DiySimStages"]));
}

Json GameDataSave::GetStageAllSaveInfoJson() {
    Json totals = ToJson(LocalTotals(), totalFields);
    totals["StageSaveInfo"] = GetStageSaveInfoJson();
    return totals;
}

// Flattens the families into one list and tags each slot with its family's type, from which
// SetStageSaveInfoData regroups them. Families of 3 and 2 slots give five objects; a family
// without slots leaves no trace.
Json GameDataSave::GetStageSaveInfoJson() {
    Json slots = Json::array();
    for (const auto& family : PlayerInfoStore::StageSaveInfos()) {
        for (const auto& slot : family->stageitemsaveinfo()) {
            // The reference points into the array and holds only until the next slot is appended.
            Json& object = slots.emplace_back(ToJson(slot, slotFields));
            // All three members are written: laps of 12.5 and 13 give 12.5, 13 and 0, and laps
            // beyond the third are dropped.
            for (int lap = 0; lap < std::ssize(lapMembers); ++lap) {
                object[lapMembers[lap]] =
                    lap < slot.everycircletime_size() ? slot.everycircletime(lap) : 0.0f;
            }
            object["PlayerType"] = family->playertype();
        }
    }
    return slots;
}

Json GameDataSave::GetPlayerSettingInfoJson() {
    const auto store = PlayerLocalDataMgr::playerDataStore();
    if (!store || !store->has_playersettings()) {
        Logger::LogError("playerSettingInfo is null!");
        // Becomes a JSON null, which reads back as no settings at all rather than as settings full
        // of zeros.
        return nullptr;
    }
    const PlayerSettings& settings = store->playersettings();
    Json object = ToJson(settings, settingFields);
    object["SimSaveParaItemInfo"] = ToJson(settings.ctrlparaminfo(), tuningFields);
    object["mobileCtrlSetting"] = GetCtrlSettingInfo(settings.mobilectrlsetting());
    object["pcCtrlSetting"] = GetCtrlSettingInfo(settings.pcctrlsetting());
    return object;
}

Json GameDataSave::GetCtrlSettingInfo(const IRemoteCtrlSetting& setting) {
    return ToJson(setting, remoteFields);
}

Json GameDataSave::GetDiySimStageJson() {
    const auto store = PlayerLocalDataMgr::playerDataStore();
    Json stages = Json::array();
    for (const DiySimStage& stage : store->stageinfo()) {
        // The item array is created inside the stage just appended, so a stage without items still
        // gets an empty list. The reference stays valid because nothing is added to stages until
        // its items are done.
        Json& items = stages.emplace_back(ToJson(stage, diyStageFields))["DiySimStageItem"] = Json::array();
        for (const DiySimStageItem& item : stage.itemlist()) items.push_back(ToJson(item, diyItemFields));
    }
    return stages;
}

std::optional<StageAllSaveInfo> GameDataSave::SetStageAllSaveInfoData(const Json& totals) {
    // Nothing given is reported as nullopt, which keeps it apart from progress whose totals are
    // really zero.
    if (!totals.is_object() || totals.empty()) return std::nullopt;
    auto progress = FromJson<StageAllSaveInfo>(totals, totalFields);
    const auto families = SetStageSaveInfoData(Member(totals, "StageSaveInfo"));
    progress.mutable_stagesaveinfo()->Assign(families.begin(), families.end());
    return isCompare ? SelectToSave(progress) : progress;
}

// Rebuilds the families from the flat list. Types "1", "2", "1" give family "1" with two slots and
// family "2" with one. Slots keep their order of arrival, which TakeBetterSlots relies on when it
// matches them by position.
std::vector<StageSaveInfo> GameDataSave::SetStageSaveInfoData(const Json& slots) {
    std::vector<StageSaveInfo> families;
    for (const Json& object : Elements(slots)) {
        auto slot = FromJson<StageItemSaveInfo>(object, slotFields);
        slot.set_playertype(JsonHelper::GetJsonStr(Member(object, "PlayerType")).value_or(""));
        for (const char* lap : lapMembers)
            slot.add_everycircletime(JsonHelper::GetJsonFloat(Member(object, lap)));

        const auto known = FindFamily(families, slot.playertype());
        // The reference is taken anew for each slot, since emplace_back may move the families.
        StageSaveInfo& family = known == families.end() ? families.emplace_back() : *known;
        family.set_playertype(slot.playertype());
        *family.add_stageitemsaveinfo() = std::move(slot);
    }
    return families;
}

std::optional<PlayerSettings> GameDataSave::SetPlayerSettingInfoData(const Json& settings) {
    if (!settings.is_object() || settings.empty()) return std::nullopt;
    auto record = FromJson<PlayerSettings>(settings, settingFields);
    *record.mutable_ctrlparaminfo() = SetSimCtrlParamSettings(Member(settings, "SimSaveParaItemInfo"));
    *record.mutable_mobilectrlsetting() = SetRemoteCtrlSetting(Member(settings, "mobileCtrlSetting"));
    *record.mutable_pcctrlsetting() = SetRemoteCtrlSetting(Member(settings, "pcCtrlSetting"));
    return record;
}

SimCtrlParamSettings GameDataSave::SetSimCtrlParamSettings(const Json& tuning) {
    return FromJson<SimCtrlParamSettings>(tuning, tuningFields);
}

IRemoteCtrlSetting GameDataSave::SetRemoteCtrlSetting(const Json& setting) {
    return FromJson<IRemoteCtrlSetting>(setting, remoteFields);
}

std::vector<DiySimStage> GameDataSave::SetDiySimStageData(const Json& stages) {
    std::vector<DiySimStage> records;
    for (const Json& object : Elements(stages)) {
        // Without this, an element that is no object would become a blank stage, as Member finds
        // nothing in it.
        if (!object.is_object()) continue;
        DiySimStage& stage = records.emplace_back(FromJson<DiySimStage>(object, diyStageFields));
        for (const Json& item : Elements(Member(object, "DiySimStageItem"))) {
            *stage.add_itemlist() = FromJson<DiySimStageItem>(item, diyItemFields);
        }
    }
    return records;
}

// Takes the larger of each total on its own, so the result can combine both sides: 40 kills and
// 900 metres here with 55 and 700 in the copy give 55 and 900.
StageAllSaveInfo GameDataSave::SelectToSave(const StageAllSaveInfo& saveInfo) {
    StageAllSaveInfo merged = LocalTotals();
    merged.set_totalkilleenmy(std::max(merged.totalkilleenmy(), saveInfo.totalkilleenmy()));
    merged.set_totalstarcount(std::max(merged.totalstarcount(), saveInfo.totalstarcount()));
    merged.set_totaldis(std::max(merged.totaldis(), saveInfo.totaldis()));
    merged.set_totaltime(std::max(merged.totaltime(), saveInfo.totaltime()));
    merged.set_totalcrossitem(std::max(merged.totalcrossitem(), saveInfo.totalcrossitem()));
    merged.set_totalcollectitem(std::max(merged.totalcollectitem(), saveInfo.totalcollectitem()));

    std::vector<StageSaveInfo> local;
    for (const auto& family : PlayerInfoStore::StageSaveInfos()) local.push_back(*family);
    const auto& copy = saveInfo.stagesaveinfo();
    const auto families = SelectStageItem(local, {copy.begin(), copy.end()});
    merged.mutable_stagesaveinfo()->Assign(families.begin(), families.end());
    return merged;
}

// Starts from the copy, which is taken by value and changed in place. With local families "1" and
// "3" and copied ones "1" and "2", the result is "1" merged slot by slot, "2" as copied, then "3"
// as it is locally. Where slot counts differ, the copy's family stands unchanged.
std::vector<StageSaveInfo> GameDataSave::SelectStageItem(const std::vector<StageSaveInfo>& oldSaveInfos,
                                                         std::vector<StageSaveInfo> saveInfo) {
    for (StageSaveInfo& family : saveInfo) {
        const auto local = FindFamily(oldSaveInfos, family.playertype());
        if (local != oldSaveInfos.end()) TakeBetterSlots(*local, family);
    }
    // Runs after the merge so that progress in families the copy does not know is kept.
    for (const StageSaveInfo& local : oldSaveInfos) {
        if (FindFamily(saveInfo, local.playertype()) == saveInfo.end()) saveInfo.push_back(local);
    }
    return saveInfo;
}

}  // namespace game
