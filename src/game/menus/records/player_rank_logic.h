#pragma once

#include <string>
#include <vector>

#include "game/core/ui/layout_copies.h"
#include "game/data/handle.h"
#include "game/data/play/play_mode.h"
#include "game/data/profile/profile_fwd.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class MyScrollRect;

// One copy of the rank panel: the column titles that suit the stage's family, and a row for each run.
class PlayerRankLogic : public CopyLogic<PlayerRankLogic> {
public:
    void Init(const Handle<StagePassInfo>& info, SaveGameType type);

    // Of the player's own list, or the friends'. An index outside the list stands for no row.
    size_t SelectedRow(bool isMy) const;
    void SelectRow(bool isMy, size_t index) const;

    void ScrollLike(const PlayerRankLogic& leader) const;

private:
    using Toggles = std::vector<engine::Ref<engine::Toggle>>;

    void BindControls();
    void InitData(const Handle<StagePassInfo>& info);
    void ShowFirstTitles(size_t count) const;
    void ShowTitlesOfEmptyList() const;
    void UpdateItemList(int index, const std::vector<std::string>& columns, bool isMy);
    void OnRowToggle(bool isMy, bool isOn) const;

    void InitLan();
    void SetOwnTitles();
    void SetFriendTitles() const;
    void OnTabToggle(bool isMy, bool isOn);

    const Toggles& TogglesOf(bool isMy) const { return isMy ? myToggles : friengToggles; }

    SaveGameType curSaveType = SaveGameType::None;
    engine::Ref<MyScrollRect> scrollRect;
    std::vector<engine::Ref<engine::Text>> titles;
    std::vector<std::string> strs;  // the titles of the value columns, which the friends' list repeats
    Toggles myToggles;
    Toggles friengToggles;
    int myRank = -1;  // the player's row among the friends
};

}  // namespace game
