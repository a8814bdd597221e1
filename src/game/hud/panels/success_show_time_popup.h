#pragma once

#include "game/core/ui/ui_component.h"
#include "game/data/profile/profile_fwd.h"

namespace game {

class StageInfo;

// The lap times of a ground race, beside the success panel. It marks those that beat the saved records.
class SuccessShowTimePopup : public UIComponent {
public:
    // `curSaveInfo` is the stage's slot from before this run.
    void Open(const StageInfo& result, const StageItemSaveInfo& curSaveInfo);

private:
    void InitData();
    bool IsNewRecord(float lap, float smallestLap) const;
    void SetTimeInfo(std::string_view rowName, LanguageId label, float time, bool isRecord);
    void SetTotalTimeInfo();

    std::vector<float> timeList;
    float totalTime = 0;
    bool isDiy = false;
    float savedBestLap = 0;
    float savedBestTotal = 0;
};

}  // namespace game
