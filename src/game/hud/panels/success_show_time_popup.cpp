/*
 * Fills a table with three laps and the total time, and marks the ones that beat the saved
 * records. Open copies what it needs from the run and the slot, and the rows are then filled from
 * those copies.
 */
#include "game/hud/panels/success_show_time_popup.h"

#include <algorithm>

#include "game/core/helpers/logger.h"
#include "game/core/helpers/time_helper.h"
#include "game/core/ui/gui_helper.h"
#include "game/core/ui/panel_helper.h"
#include "game/data/profile/profile.pb.h"
#include "game/data/stages/stage_data.h"
#include "game/data/texts/language_data.h"
#include "game/stage/stage_info.h"

namespace game {

namespace {

constexpr std::array lapLabels{LanguageId::GAME_FIRSTROUND, LanguageId::GAME_SECROUND,
                               LanguageId::GAME_THIRDROUND};

}  // namespace

void SuccessShowTimePopup::Open(const StageInfo& result, const StageItemSaveInfo& curSaveInfo) {
    Active(true);
    timeList = result.everyCircleTime;
    // Exactly one entry per label: laps after the third are dropped and absent ones become 0, so
    // the loop over the labels stays in range.
    timeList.resize(lapLabels.size());
    totalTime = result.iFinalTime;
    isDiy = result.stageDataItem->isDiy;
    // Kept as plain numbers, because SuccessPanel writes the run into the slot soon after.
    savedBestLap = curSaveInfo.besttime();
    savedBestTotal = curSaveInfo.totalbesttime();
    InitData();
}

void SuccessShowTimePopup::InitData() {
    SetText("Panel/Title", LanguageId::GAME_TIMERESULT);
    const float smallest = std::ranges::min(timeList);
    for (size_t i = 0; i < lapLabels.size(); ++i) {
        SetTimeInfo(fmt::format("Time{}", i + 1), lapLabels[i], timeList[i],
                    IsNewRecord(timeList[i], smallest));
    }
    SetTotalTimeInfo();
    PanelHelper::PanelOpenEffect(At("Panel"));
}

bool SuccessShowTimePopup::IsNewRecord(float lap, float smallestLap) const {
    // With laps of 31, 28 and 30 and a saved best of 29, only the 28 is marked. Equalling the
    // saved best is not enough.
    return !isDiy && lap <= smallestLap && lap < savedBestLap;
}

void SuccessShowTimePopup::SetTotalTimeInfo() {
    SetTimeInfo("TotalTime", LanguageId::GAME_TOTALROUND, totalTime, !isDiy && totalTime < savedBestTotal);
}

void SuccessShowTimePopup::SetTimeInfo(std::string_view rowName, LanguageId label, float time,
                                       bool isRecord) {
    const auto row = At("Panel/Content")->At(rowName);
    GuiHelper::SetGUIButtonText(row, LanguageDataMgr::GetLanguageTxt(label));
    const auto timeText = row->Find("Time");
    const auto bestPic = row->Find("BestPic");
    // A row without either node is logged and keeps its old time and mark; its label is already
    // set by then.
    if (!timeText || !bestPic) return Logger::LogError("SuccessShowTimePopup SetTimeInfo method error");
    GuiHelper::SetGUILabel(timeText, TimeHelper::FormatTime(time));
    bestPic->SetActive(isRecord);
}

}  // namespace game
