/*
 * Completes and mends a profile between decoding and first use. Missing progress and settings are
 * filled in first, so that the passes over settings, progress and runs find a record to work on.
 * Each pass sends its floats through Sound, with a fallback that suits the field.
 */
#include "game/data/profile/profile_repair.h"

#include <algorithm>
#include <cmath>

#include "game/data/config/fight_consts.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/player_local_data_mgr.h"
#include "game/data/profile/profile.pb.h"

namespace game {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// As seconds this is 231 days, about the longest time that the panels can show.
constexpr float largestNumber = 2e7f;

// NaN and the infinities give the fallback, 3e8 becomes 2e7, and 12.5 stays. The finite test is
// needed because clamp lets NaN through.
float Sound(float number, float fallback) {
    return std::isfinite(number) ? std::clamp(number, -largestNumber, largestNumber) : fallback;
}

// Mends the record's own single floats from `defaults`, a record of the same type.
void RepairNumbers(Message& record, const Message& defaults) {
    const auto& values = *record.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // Lists only the fields that are set, so absent ones stay absent. Floats in lists and
    // sub-records are not reached from here and need calls of their own.
    values.ListFields(record, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->type() != FieldDescriptor::TYPE_FLOAT || field->is_repeated()) continue;
        values.SetFloat(&record, field,
                        Sound(values.GetFloat(record, field), values.GetFloat(defaults, field)));
    }
}

void RepairSettings(PlayerSettings& settings) {
    const PlayerSettings defaults = PlayerLocalDataMgr::GetDefaultSimParaInfo();
    // Must come before the mutable_ call below, which would create a blank record. Its zeros are
    // finite, so RepairNumbers would let them stand as the tuning.
    if (!settings.has_ctrlparaminfo()) *settings.mutable_ctrlparaminfo() = defaults.ctrlparaminfo();
    RepairNumbers(settings, defaults);
    RepairNumbers(*settings.mutable_ctrlparaminfo(), defaults.ctrlparaminfo());
    RepairNumbers(*settings.mutable_mobilectrlsetting(), defaults.mobilectrlsetting());
    RepairNumbers(*settings.mutable_pcctrlsetting(), defaults.pcctrlsetting());
    settings.set_flyheight(
        std::clamp(settings.flyheight(), FightConsts::minFlyRange(), FightConsts::maxFlyRange()));

    // In an unknown language every text is blank, even those that lead to the language setting.
    const auto language = static_cast<LanguageType>(settings.language());
    if (language != LanguageType::Chinese && language != LanguageType::English) {
        settings.set_language(defaults.language());
        settings.set_isfirstin(true);
    }
}

void RepairProgress(StageAllSaveInfo& progress) {
    constexpr float noTime = PlayerInfoStore::noTime;
    // Falls back to 0 and not to noTime because AddTotalTime adds to this field. A NaN left here
    // would swallow every later addition.
    progress.set_totaltime(Sound(progress.totaltime(), 0));
    for (auto& family : *progress.mutable_stagesaveinfo()) {
        for (auto& slot : *family.mutable_stageitemsaveinfo()) {
            // A time that cannot be used is treated as in a new slot, as if none had been set.
            slot.set_besttime(Sound(slot.besttime(), noTime));
            slot.set_totalbesttime(Sound(slot.totalbesttime(), noTime));
            for (float& lap : *slot.mutable_everycircletime()) lap = Sound(lap, noTime);
        }
    }
}

void RepairRuns(StagePassInfo& record) {
    // Serves as the defaults for RepairNumbers: broken times become noTime, and other broken
    // floats take their field default.
    StagePassInfoItem untimed;
    untimed.set_besttime(PlayerInfoStore::noTime);
    untimed.set_totaltime(PlayerInfoStore::noTime);
    for (auto& run : *record.mutable_passinfoitem()) RepairNumbers(run, untimed);
}

}  // namespace

void RepairProfile(PlayerDataStore& profile) {
    // Building the default progress also makes PlayerInfoStore adopt that temporary record, so the
    // caller has to hand over the profile's own afterwards, as LoadData does.
    if (!profile.has_stageallsaveinfo()) {
        *profile.mutable_stageallsaveinfo() = *PlayerLocalDataMgr::GetDefaultInfoData();
    }
    if (!profile.has_playersettings()) {
        *profile.mutable_playersettings() = PlayerLocalDataMgr::GetDefaultSimParaInfo();
    }
    RepairSettings(*profile.mutable_playersettings());
    RepairProgress(*profile.mutable_stageallsaveinfo());
    for (auto& record : *profile.mutable_stagepassinfo()) RepairRuns(record);
}

}  // namespace game
