#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/diy/diy_texts.h"
#include "game/data/handle.h"
#include "game/data/profile/profile_fwd.h"

namespace game {

struct SimuCtrlArgsItem;

// Owns the player's profile and its file. It reads the file once at start-up, or makes a new profile, shares
// the records with PlayerInfoStore, PassStageSaveInfo and SimDIYDataMgr, and writes the whole profile back
// whenever it is asked to.
class PlayerLocalDataMgr {
public:
    static const std::string& filePath();
    static Handle<PlayerDataStore> playerDataStore();  // empty before the load

    // Loads the profile and lets start-up go on.
    static void LoadData();

    // Writes the loaded profile, if any. A write that fails is logged and leaves the old file whole.
    static void SaveData();

    // The same without first taking in the live settings. The loaded profile is written, not the argument.
    static void SaveData(const PlayerDataStore& storeTemp);

    // Once the game runs on the live settings, those are what is written, whichever are passed.
    static void SaveSimParamInfo(const PlayerSettings& newInfo);

    // A copy of the settings; empty before the load.
    static Handle<PlayerSettings> GetSimParaInfo();

    // What a new profile starts with.
    static PlayerSettings GetDefaultSimParaInfo();
    static SimCtrlParamSettings GetDefaultSimParamInfo();
    static SimCtrlParamSettings CreateFromDefaultData(const SimuCtrlArgsItem& row);
    static IRemoteCtrlSetting GetDefaultMobileSetting();
    static IRemoteCtrlSetting GetDefaultPcSetting();
    static int GetStageCountByType(int type);  // -1 for a number that is no family

    // Fresh progress, which PlayerInfoStore also adopts: only the first stages open, or all of them.
    static Handle<StageAllSaveInfo> GetDefaultInfoData();
    static Handle<StageAllSaveInfo> GetTestInfoData();

    // These two replace a part of the profile in memory only.
    static void SaveStageInfoData(const StageAllSaveInfo& saveInfo);
    static void SavePassInfoData(const StagePassList& list);

    // Carry the DIY stages from the profile to SimDIYDataMgr, and back into the file.
    static void GetDefaultSimData();
    static void SaveSimData(const DiyTextTable& stagedic, const DiyTextTable& itemdic);

    // Replace the profile and write it. All but SetTestData leave the player's live settings in force.
    static void SetDataReset();
    static void SetDataTest();
    static void SetTestData();
    static void RefreshServerData(const std::optional<StageAllSaveInfo>& stageAllSaveInfo,
                                  const std::optional<PlayerSettings>& simSaveParaInfo,
                                  const std::vector<DiySimStage>& diySimStages);
};

}  // namespace game
