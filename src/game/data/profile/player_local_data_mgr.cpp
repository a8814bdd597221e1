/*
 * Keeps one profile in memory, `store`, in step with its file and with the modules that work on
 * parts of it. Loading either repairs what the file held or builds a profile from default progress
 * and settings, and SetAllLocalData then hands the parts out. Those modules keep handles into
 * `store`, so each replacement of it has to be followed by that hand-over, or they would go on
 * changing the old profile. On the way back, the live settings are copied into `store` before the
 * whole of it is written.
 */
#include "game/data/profile/player_local_data_mgr.h"

#include "engine/platform/application.h"
#include "game/core/app/event_hook.h"
#include "game/core/helpers/logger.h"
#include "game/core/helpers/proto_helper.h"
#include "game/data/config/fight_consts.h"
#include "game/data/config/simu_ctrl_args.h"
#include "game/data/diy/diy_records.h"
#include "game/data/diy/sim_diy_data_mgr.h"
#include "game/data/profile/game_data_save.h"
#include "game/data/profile/pass_stage_save_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/profile/profile_file.h"
#include "game/data/profile/profile_repair.h"

namespace game {

namespace {

// The number of lap times a new slot starts with, each set to noTime. SaveSimGroundInfo may later
// store a list of another length.
constexpr int lapsInASlot = 3;

// Replaced by a new object, never cleared in place, when a profile is started or refreshed. A
// handle taken earlier therefore still refers to the old one.
Handle<PlayerDataStore> store;

ProfileFile& File() {
    // Built on the first call, so the folder is not asked for during static initialisation. The
    // one object must last, because it remembers whether a failed load forbids writing.
    static ProfileFile file(engine::Application::PersistentFolder() / "playerdata.bin");
    return file;
}

Row<SimuCtrlArgsItem> DefaultArgs() {
    return SimuCtrlArgsMgr::GetDataItemById(FightConsts::simParamCtrlId());
}

StageItemSaveInfo NewSlot(const std::string& stageId, bool open) {
    StageItemSaveInfo slot;
    slot.set_stageid(stageId);
    slot.set_besttime(PlayerInfoStore::noTime);
    slot.set_totalbesttime(PlayerInfoStore::noTime);
    slot.mutable_everycircletime()->Resize(lapsInASlot, PlayerInfoStore::noTime);
    slot.set_lockinfo(open ? PlayerInfoStore::openMark : PlayerInfoStore::lockedMark);
    return slot;
}

// Each family starts with its first stage open, except the endless fight, which has to be earned.
Handle<StageAllSaveInfo> NewProgress(bool allOpen) {
    auto progress = Handle<StageAllSaveInfo>::Of({});
    for (const SaveGameType type : saveFamilies) {
        StageSaveInfo& family = *progress->add_stagesaveinfo();
        family.set_playertype(PlayerTypeOf(type));
        const bool endless = type == SaveGameType::FightEndless;
        for (const std::string& stageId : PlayerInfoStore::GetStageListByType(type)) {
            // Taken before the slot is added, so it is true for the first id only. Given three
            // ids, a normal family gets one open and two locked slots, while the endless one gets
            // a single locked slot and stops at the second id. With allOpen the numbers are the
            // same but every slot is open.
            const bool first = family.stageitemsaveinfo().empty();
            if (endless && !first) break;
            *family.add_stageitemsaveinfo() = NewSlot(stageId, allOpen || (first && !endless));
        }
    }
    // PlayerInfoStore now works on this free-standing record. A caller that copies it into a
    // profile must afterwards hand over the copy, as SetAllLocalData does.
    PlayerInfoStore::UpdateStageInfo(progress);
    return progress;
}

void SetAllLocalData() {
    PlayerInfoStore::UpdateStageInfo(store.Inner(store->mutable_stageallsaveinfo()));
    PassStageSaveInfo::Init(store.Inner(store->mutable_stagepassinfo()));
    PlayerLocalDataMgr::GetDefaultSimData();
}

void StartNewProfile(const Handle<StageAllSaveInfo>& progress) {
    // Pass records and DIY stages are not filled in, so a new profile has none.
    store = Handle<PlayerDataStore>::Of({});
    *store->mutable_stageallsaveinfo() = *progress;
    *store->mutable_playersettings() = PlayerLocalDataMgr::GetDefaultSimParaInfo();
    File().Write(*store);
    SetAllLocalData();
}

}  // namespace

const std::string& PlayerLocalDataMgr::filePath() {
    return File().Path();
}

Handle<PlayerDataStore> PlayerLocalDataMgr::playerDataStore() {
    return store;
}

void PlayerLocalDataMgr::LoadData() {
    if (auto saved = File().Read()) {
        // The repair comes before the hand-over because it may itself make PlayerInfoStore adopt a
        // temporary default record; SetAllLocalData then points it at the real one. The mended
        // values reach the file with the next save, not here.
        RepairProfile(*saved);
        store = Handle<PlayerDataStore>::Of(std::move(*saved));
        SetAllLocalData();
    } else {
        StartNewProfile(GetDefaultInfoData());
    }
    PlayerInfoStore::Init(store);
    // Comes last, since start-up goes on from here and expects the records and the live settings
    // to be in place.
    EventHook::OnLoadLocalData();
}

void PlayerLocalDataMgr::SaveData() {
    if (!store) return;
    // The two are one record unless the profile has been replaced since it was loaded.
    if (const auto live = PlayerInfoStore::PlayerSettingData()) *store->mutable_playersettings() = *live;
    File().Write(*store);
}

void PlayerLocalDataMgr::SaveData(const PlayerDataStore& /*storeTemp*/) {
    if (store) File().Write(*store);
}

void PlayerLocalDataMgr::SaveSimParamInfo(const PlayerSettings& newInfo) {
    if (store && !PlayerInfoStore::IsInited()) *store->mutable_playersettings() = newInfo;
    // SaveData copies the live settings over those in the store, so once they exist newInfo would
    // be overwritten here anyway.
    SaveData();
    GameDataSave::SaveDataToServer();
}

Handle<PlayerSettings> PlayerLocalDataMgr::GetSimParaInfo() {
    // The has_ test is needed because protobuf returns a blank default for an absent sub-record,
    // which would pass for real settings.
    if (store && store->has_playersettings()) {
        return Handle<PlayerSettings>::Of(ProtoHelper::MemCopy(store->playersettings()));
    }
    Logger::LogError("Can not get game params settings!!");
    return nullptr;
}

// RepairSettings takes its fallbacks from here too, so a new default also changes what damaged
// settings are mended to.
PlayerSettings PlayerLocalDataMgr::GetDefaultSimParaInfo() {
    const auto row = DefaultArgs();
    PlayerSettings settings;
    settings.set_camangle(row->camAngle);
    settings.set_osd(row->openOsd);
    settings.set_snowflakes(row->openSnow);
    settings.set_bgaudio(row->bgAudio);
    settings.set_effectaudio(row->effectAudio);
    settings.set_flyheight(FightConsts::miniFlyHeight());
    settings.set_language(static_cast<int>(LanguageType::Chinese));
    settings.set_isfirstin(true);
    settings.set_ishorizonopen(true);
    *settings.mutable_ctrlparaminfo() = CreateFromDefaultData(*row);
    *settings.mutable_mobilectrlsetting() = GetDefaultMobileSetting();
    *settings.mutable_pcctrlsetting() = GetDefaultPcSetting();
    return settings;
}

SimCtrlParamSettings PlayerLocalDataMgr::GetDefaultSimParamInfo() {
    return CreateFromDefaultData(*DefaultArgs());
}

SimCtrlParamSettings PlayerLocalDataMgr::CreateFromDefaultData(const SimuCtrlArgsItem& row) {
    SimCtrlParamSettings tuning;
    tuning.set_maxthro(row.maxThro);
    tuning.set_pitchsp(row.pitchSp);
    tuning.set_rollsp(row.rollSp);
    tuning.set_yawsp(row.yawSp);
    tuning.set_pitchangle(row.pitchAngle);
    tuning.set_rollangle(row.rollAngle);
    tuning.set_sppitchpid(row.spPitchPid);
    tuning.set_sprollpid(row.spRollPid);
    tuning.set_spyawpid(row.spYawPid);
    tuning.set_anglepitchpid(row.anglePitchPid);
    tuning.set_anglerollpid(row.angleRollPid);
    tuning.set_angleyawpid(row.angleYawPid);
    return tuning;
}

IRemoteCtrlSetting PlayerLocalDataMgr::GetDefaultMobileSetting() {
    return {};
}

IRemoteCtrlSetting PlayerLocalDataMgr::GetDefaultPcSetting() {
    return {};
}

int PlayerLocalDataMgr::GetStageCountByType(int type) {
    const auto family = static_cast<SaveGameType>(type);
    if (family < SaveGameType::FightEndless || family >= SaveGameType::Max) return -1;
    // Matches the single slot that NewProgress gives this family. A list of four ids counts as 1
    // here and as 4 for any other family.
    if (family == SaveGameType::FightEndless) return 1;
    return static_cast<int>(PlayerInfoStore::GetStageListByType(family).size());
}

Handle<StageAllSaveInfo> PlayerLocalDataMgr::GetDefaultInfoData() {
    return NewProgress(/*allOpen=*/false);
}

Handle<StageAllSaveInfo> PlayerLocalDataMgr::GetTestInfoData() {
    return NewProgress(/*allOpen=*/true);
}

// PlayerInfoStore::SaveData usually passes the very record that sits in the store. Protobuf
// returns early when a message is copied onto itself, so that case is harmless.
void PlayerLocalDataMgr::SaveStageInfoData(const StageAllSaveInfo& saveInfo) {
    *store->mutable_stageallsaveinfo() = saveInfo;
    GameDataSave::SaveDataToServer();
}

void PlayerLocalDataMgr::SavePassInfoData(const StagePassList& list) {
    *store->mutable_stagepassinfo() = list;
}

void PlayerLocalDataMgr::GetDefaultSimData() {
    // The tables are built from the records and moved out, so later edits to them come back into
    // the profile through SaveSimData.
    DiyTables tables = ReadDiyRecords(*store);
    SimDIYDataMgr::Init(std::move(tables.stages), std::move(tables.items));
}

void PlayerLocalDataMgr::SaveSimData(const DiyTextTable& stagedic, const DiyTextTable& itemdic) {
    // Has to come first, because the SaveData overload below writes the store and ignores its
    // argument.
    WriteDiyRecords(stagedic, itemdic, *store);
    SaveData(*store);
    GameDataSave::SaveDataToServer();
}

void PlayerLocalDataMgr::SetDataReset() {
    // Deleting also lifts the write ban that a failed load leaves behind. Without it the new
    // profile could be refused by Write and would exist in memory only.
    File().Delete();
    // PlayerInfoStore::Init is not called, so the next plain SaveData puts the live settings over
    // the defaults written here.
    StartNewProfile(GetDefaultInfoData());
}

void PlayerLocalDataMgr::SetDataTest() {
    File().Delete();
    StartNewProfile(GetTestInfoData());
}

void PlayerLocalDataMgr::SetTestData() {
    StartNewProfile(GetTestInfoData());
    // Makes the settings of the new profile the live ones, which SetDataReset and SetDataTest do
    // not do.
    PlayerInfoStore::Init(store);
}

void PlayerLocalDataMgr::RefreshServerData(const std::optional<StageAllSaveInfo>& stageAllSaveInfo,
                                           const std::optional<PlayerSettings>& simSaveParaInfo,
                                           const std::vector<DiySimStage>& diySimStages) {
    // A copy takes the changes, so that the records which panels still hold stay valid.
    store = Handle<PlayerDataStore>::Of(*store);
    *store->mutable_stageallsaveinfo() = stageAllSaveInfo ? *stageAllSaveInfo : *GetDefaultInfoData();
    *store->mutable_playersettings() = simSaveParaInfo ? *simSaveParaInfo : GetDefaultSimParaInfo();
    // The given list replaces the local DIY stages entirely, so an empty one removes them all.
    // Pass records are not touched and keep their local state.
    store->mutable_stageinfo()->Assign(diySimStages.begin(), diySimStages.end());
    SaveData();
    // The store is a new object by now, so the modules must be given its records in place of the
    // old ones.
    SetAllLocalData();
}

}  // namespace game
