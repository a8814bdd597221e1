#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/handle.h"
#include "game/data/play/play_mode.h"
#include "game/data/profile/profile_fwd.h"

namespace game {

enum class LanguageType { Chinese = 0, English = 1 };

// Lumen5 is the side-by-side layout for the goggles.
enum class DisplayMode { Normal = 0, Lumen5 = 1 };

// Reads and changes the loaded profile: settings, progress in each stage, and lifetime totals. It works on
// the live records, so a change reaches the file with the next PlayerLocalDataMgr::SaveData.
//
// Before the profile is loaded every value reads as zero, false or empty, and changing one throws.
class PlayerInfoStore {
public:
    static constexpr float noTime = 10000;          // stands for a time in a stage that was never finished
    static constexpr const char* lockedMark = "1";  // a slot's LockInfo
    static constexpr const char* openMark = "0";

    static void Init(const Handle<PlayerDataStore>& store);
    static bool IsInited();
    static void UpdateStageInfo(Handle<StageAllSaveInfo> saveinfo);
    static void ApplyAudioSettings();
    static void ApplyResolution();

    // The live settings records; empty before the load.
    static Handle<PlayerSettings> PlayerSettingData();
    static Handle<IRemoteCtrlSetting> RemoteSettings() { return MobileRemoteSetting(); }
    static Handle<IRemoteCtrlSetting> MobileRemoteSetting();
    static void SetMobileRemoteSetting(const IRemoteCtrlSetting& value);
    static Handle<IRemoteCtrlSetting> PcRemoteSetting();
    static void SetPcRemoteSetting(const IRemoteCtrlSetting& value);
    static Handle<SimCtrlParamSettings> FlyCtrlParams();
    static void SetFlyCtrlParams(const SimCtrlParamSettings& value);

    // Single settings.
    static DisplayMode displayMode();
    static void SetDisplayMode(DisplayMode value);
    static LanguageType Language();
    static void SetLanguage(LanguageType value);
    static bool IsFistRunApp();
    static void SetIsFistRunApp(bool value);
    static float FlyHeight();
    static void SetFlyHeight(float value);
    static float CamAngle();
    static void SetCamAngle(float value);
    static bool IsBgAudioOpen();
    static void SetIsBgAudioOpen(bool value);
    static bool IsEffectAudioOpen();
    static void SetIsEffectAudioOpen(bool value);
    static bool IsOsdOpen();
    static void SetIsOsdOpen(bool value);
    static bool SnowFlakes();
    static void SetSnowFlakes(bool value);
    static bool IsHorizonOpen();
    static void SetIsHorizonOpen(bool value);
    static bool IsWindowed();
    static void SetIsWindowed(bool value);
    static int resolutionIdx();
    static void SetResolutionIdx(int value);
    static int WifiChannel();  // not saved
    static void SetWifiChannel(int value);
    static bool canReplay();
    static bool IsFireBtnEventSetted();
    static int GetSettingLeadingline() { return 1; }

    // Lifetime totals.
    static int TotalKillEenmy();
    static void AddTotalKillEenmy(int count);
    static int TotalCrossItem();
    static void AddTotalCrossItem(int count);
    static int TotalCollectItem();
    static void AddTotalCollectItem(int count);
    static float TotalTime();  // rounded to hundredths of a second
    static void AddTotalTime(float seconds);
    static int TotalDis();
    static void AddTotalDis(int metres);
    static int TotalStarCount();
    static void SetTotalStarCount(int count);
    static void InitTotalStarCount();
    static int GetTotalStarCountByType(SaveGameType type);

    // The stage ids of each family, from the config tables.
    static std::vector<std::string> GetStageListByType(SaveGameType type);
    static int NormalStageCount() { return CountStages(SaveGameType::FightNormal); }
    static int CrossStageCount() { return CountStages(SaveGameType::Cross); }
    static int CollectStageCount() { return CountStages(SaveGameType::Collect); }
    static int CrossFreeCount() { return CountStages(SaveGameType::CrossFree); }
    static int simCrossFreeCount() { return CountStages(SaveGameType::SimCrossFree); }
    static int simFightCount() { return CountStages(SaveGameType::SimFight); }
    static int simCollectCount() { return CountStages(SaveGameType::SimCollect); }
    static int simCrossSkyCount() { return CountStages(SaveGameType::SimCrossSky); }
    static int simCrossGroundCount() { return CountStages(SaveGameType::SimCrossGround); }

    // Progress. A stage is addressed by its family and its place in the family's list, counted from 1. What
    // the profile lacks is answered with a fresh, empty record that is not part of it.
    static std::vector<Handle<StageSaveInfo>> StageSaveInfos();
    static Handle<StageSaveInfo> GetTypeStageInfo(SaveGameType type);
    static Handle<StageItemSaveInfo> GetCurStageInfo(SaveGameType type, int stageCount);
    static Handle<StageItemSaveInfo> GetCurStageInfo(std::string_view stageType, std::string_view stageId);
    static float GetSaveTime(SaveGameType type, int stageCount);

    // Opens a stage and stores these results as they are: choosing the better ones is up to the caller.
    static void SaveGameInfo(SaveGameType saveType, int valueIndex, int score, float time, int stars);
    static void SaveSimGroundInfo(SaveGameType saveType, int valueIndex, int score, float time, int stars,
                                  const std::vector<float>& timelist, float bestSingleTime);

    // Hands the progress back to the profile's owner. No file is written.
    static void SaveData();

    static std::string GetReportData() { return {}; }
    static void Log(std::string_view log);

private:
    static int CountStages(SaveGameType type) { return static_cast<int>(GetStageListByType(type).size()); }
};

// A family as the profile's records name it in their PlayerType.
inline std::string PlayerTypeOf(SaveGameType type) {
    return std::to_string(static_cast<int>(type));
}

}  // namespace game
