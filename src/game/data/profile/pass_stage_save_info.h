#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/handle.h"
#include "game/data/play/play_mode.h"
#include "game/data/profile/profile_fwd.h"

namespace game {

// Keeps the ten quickest finished runs of each stage in the profile.
class PassStageSaveInfo {
public:
    // Works on this list of the profile from now on.
    static void Init(Handle<StagePassList> stagepassinfolist);

    // Records a run. `besttime` is its quickest lap, or -1 when it had no laps.
    static void UpdatePassInfo(std::string_view id, SaveGameType saveType, int score, float besttime,
                               float totaltime, int starcount);

    // Empty for a stage that was never finished.
    static Handle<StagePassInfo> GetPassInoData(std::string_view id);

    // The smallest best lap among the stage's runs; 0 without any.
    static float GetStageBestTime(std::string_view id);

    static std::vector<std::string> GetPassStageIds(SaveGameType type);

    // Hands the runs back to the profile's owner. No file is written.
    static void SaveData();
};

}  // namespace game
