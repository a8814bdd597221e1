#pragma once

#include "game/core/ui/layout_copies.h"
#include "game/data/play/play_mode.h"
#include "game/stage/stage_info.h"

namespace game {

// One copy of the success panel: the title, the three result lines, the star conditions and the buttons.
class SucessLogic : public CopyLogic<SucessLogic> {
public:
    void Init(const StageInfo& result, bool isNewRecord);
    // Fills the copy, once it is in place.
    void initSet();

private:
    void InitElements();
    void SetDesContent(const std::vector<int>& doneList);
    void ShowRecordMark();

    // The three lines: what was counted, this run's result, and the best one so far.
    void SetResult();
    std::string GetResultContent0(SaveGameType type) const;
    std::string GetResultContent1(SaveGameType type) const;
    std::string GetResultContent2(SaveGameType type) const;

    static void OnExitClick();
    static void OnRestart();
    void OnNextStage();
    void OnScreenShots();

    bool IsDiy() const;

    StageInfo stageInfo;
    bool bNewRecord = false;
};

}  // namespace game
