#pragma once

#include "game/core/ui/panel.h"
#include "game/data/play/play_mode.h"
#include "game/stage/stage_info.h"

namespace game {

class SucessLogic;

// Shows a won stage and, as it is built, keeps what was won: the better results go into the stage's slot of
// the profile, the run joins the stage's records, and the next stage opens. Nothing else writes results.
// Its buttons destroy it, so that each win gets a panel and a save of its own.
class SuccessPanel : public Panel<SuccessPanel> {
public:
    static constexpr auto templatePath = "GameUI/SucessedPanel";

    static void Open(const StageInfo& result, bool isNewRecord);
    static void Closed();
    static void Clear();

private:
    void OnInit() override;
    void OnReopen() override;
    void ShowResult();

    static bool CanSava(PlayMode mode);
    static void SaveGame();
    // Sorts the laps. Without any the answer is -1.
    static float GetBestCircleTime(std::vector<float>& laps);
    static void OpenNextStage(SaveGameType curType, int curCout);

    static inline StageInfo stageInfo;
    static inline bool bNewRecord = false;

    LayoutCopies<SucessLogic> copies;
};

}  // namespace game
