#pragma once

#include "game/core/ui/layout_copies.h"
#include "game/data/play/play_mode.h"
#include "game/menus/main_menu/entrance_type.h"

namespace game {

class MyScrollRect;
class StageInfoMgr;
class StageList;

// One layout copy of the level select: its header, the list of the entrance that it was built for, and its
// stage card.
class SelectLevelLogic : public CopyLogic<SelectLevelLogic> {
public:
    static bool Serves(EntranceType eType);

    void Init(EntranceType eType);
    void InitData();
    // Brings the title picture, the stars header and the tiles up to date with the profile.
    void InitSet();
    void RefreshText();

    StageList& List() const { return *list; }
    StageInfoMgr& Card() const { return *stageInfoMgr; }
    MyScrollRect& ScrollRect() const { return *scrollRect; }

    void SetTitlePic(std::string_view spriteName);
    void ShowStars(int earned, int possible);

    // The same two for a tab of the simulated races.
    void SetSimTitlePic(SimCrossType tab);
    void SetTotalStars(int earned);
    void OnTitleClick(SimCrossType tab);

    // The hint that more tiles lie below follows the scroll position only while it is open.
    void EnsureScrollTipsOpen(bool open);
    void OnSCValueChange(engine::Vec2 position);
    void ScrollPageDown() const;
    void ScrollLike(const SelectLevelLogic& other);
    void SetScrollPos(engine::Vec2 position);  // normalised
    void ScrollToChosenTile();

    void OnShown() override;
    void OnHidden() override;

private:
    void InitElements();
    void ShowStagePanel();
    void InitStageDataNGetStarsCount();
    void RefreshStageText();

    EntranceType entranceType = EntranceType::None;
    engine::Ref<StageList> list;
    engine::Ref<StageInfoMgr> stageInfoMgr;
    engine::Ref<MyScrollRect> scrollRect;
    bool bScrollTipsOpen = true;
};

}  // namespace game
