#pragma once

#include "game/core/ui/ui_component.h"
#include "game/data/handle.h"
#include "game/menus/main_menu/entrance_type.h"

namespace engine {
class Toggle;
}

namespace game {

class StageInfoMgr;
struct StageDataItem;

// One stage in a list: its number, its saved stars and, until it is earned, a lock that says how. Choosing it
// opens the stage card. The kinds of tile differ only in the virtual functions.
class StageTile : public UIComponent {
public:
    // `index` counts from 1 and is also the stage's save slot. The first one opens the card by itself.
    void Init(const std::string& ID, engine::Ref<StageInfoMgr> card, EntranceType eType, bool firstOne,
              int index);

    void SetStatus(bool locked, int istarCount);
    virtual void SetLock(bool locked);
    bool GetLockOrNot() const { return bLock; }
    void SetStarsCount(int iCount);

    engine::Toggle& GetToggle() const;
    // Leaves the toggle with no listeners but the tile's own.
    virtual void ResetListeners();

    // The player has chosen this tile.
    virtual void OnBGBtnClick();
    void OpenStageInfo();
    // Puts this stage on the card without choosing it for flight.
    void FillCard();
    bool IsOnCard() const;

protected:
    virtual void InitFace();
    // The node that holds "Stars" and "StarMarks".
    virtual engine::Ref<engine::Node> Face() const { return GetNode(); }
    virtual void ShowSavedStars(int count);

    virtual std::string LockTip() const;
    virtual std::string FirstStageId() const { return {}; }
    virtual std::string PreviousStageName() const { return std::to_string(curIndex - 1); }

    Row<StageDataItem> ItemData;
    bool bLock = true;

private:
    void OnLockBtnClick();

    engine::Ref<StageInfoMgr> stageInfoMgr;
    EntranceType entranceType = EntranceType::None;
    int curIndex = 0;
};

}  // namespace game
