#pragma once

#include <optional>
#include <vector>

#include "game/core/helpers/json_helper.h"
#include "game/data/profile/profile_fwd.h"

namespace game {

// Converts the profile to and from the JSON form meant for a copy on a server, and merges such a copy with
// the local progress. There is no server yet, so nothing is ever sent.
class GameDataSave {
public:
    static void SaveDataToServer() {}

    // Takes a copy into the profile and writes it. A copy that lacks one of its three members is ignored.
    static void ReadDataFromServer(const Json& dics);

    // Whether reading merges the copy's progress with the local one instead of replacing it.
    static bool IsCompare() { return isCompare; }
    static void SetIsCompare(bool value) { isCompare = value; }

    // The members "StageAllSaveInfo", "PlayerSettings" (null without a profile) and "DiySimStages".
    static Json GetStageAllSaveInfoJson();
    static Json GetPlayerSettingInfoJson();
    static Json GetDiySimStageJson();

private:
    static Json GetStageSaveInfoJson();
    static Json GetCtrlSettingInfo(const IRemoteCtrlSetting& setting);

    static std::optional<StageAllSaveInfo> SetStageAllSaveInfoData(const Json& totals);
    static std::vector<StageSaveInfo> SetStageSaveInfoData(const Json& slots);
    static std::optional<PlayerSettings> SetPlayerSettingInfoData(const Json& settings);
    static SimCtrlParamSettings SetSimCtrlParamSettings(const Json& tuning);
    static IRemoteCtrlSetting SetRemoteCtrlSetting(const Json& setting);
    static std::vector<DiySimStage> SetDiySimStageData(const Json& stages);

    static StageAllSaveInfo SelectToSave(const StageAllSaveInfo& saveInfo);
    static std::vector<StageSaveInfo> SelectStageItem(const std::vector<StageSaveInfo>& oldSaveInfos,
                                                      std::vector<StageSaveInfo> saveInfo);

    static inline bool isCompare = false;
};

}  // namespace game
