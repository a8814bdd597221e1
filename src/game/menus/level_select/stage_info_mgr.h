#pragma once

#include "game/core/ui/ui_component.h"
#include "game/data/play/play_mode.h"
#include "game/menus/main_menu/entrance_type.h"
#include "game/stage/stage_info.h"

namespace game {

// The stage card of one layout copy: the chosen stage's conditions, its saved record and the Play button.
// Choosing a stage here is also how the play state learns what will be flown, and in which slot it is saved.
class StageInfoMgr : public UIComponent {
public:
    // The family in which a stage is saved. The row says whether it is real or simulated.
    static SaveGameType GetSaveType(PlayMode playMode, const Row<StageDataItem>& dataItem);

    void Init();
    void RefreshText();

    // Shows a stage and makes it the one to be flown. `index` is its place in its list, counted from 1.
    void SetData(StageInfo sInfo, EntranceType eType, int index);
    // The same for the card alone, so that a flight under way is left as it is.
    void Fill(StageInfo sInfo, EntranceType eType, int index);
    void Show(bool bShow);

    // Reads the saved record of the shown slot again.
    void GetStageInfo(SaveGameType saveType, const std::string& stageID);
    void SetStarsCount(int iCount);

    const Row<StageDataItem>& Stage() const { return stageInfo.stageDataItem; }
    int CurIndex() const { return curIndex; }

private:
    void InitText();
    void ShowDescriptions();
    void ShowNumber();
    void ShowPictures();
    void ShowTime(const std::string& path, bool hasTime, float seconds);
    SaveGameType OwnSaveType() const;
    void ChooseForFlight() const;

    void OnShareBtnClick();
    void ShowSSEffect();
    void OnPlayClick();

    StageInfo stageInfo;
    EntranceType entranceType = EntranceType::Cross;
    int curIndex = -1;
};

}  // namespace game
