#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "game/core/ui/panel.h"
#include "game/data/handle.h"
#include "game/data/play/play_mode.h"
#include "game/data/profile/profile_fwd.h"
#include "game/menus/records/player_rank_logic.h"
#include "game/net/net_types.h"

namespace game {

// The ten quickest runs of one stage. It also has a tab for the ranks among friends, which stays hidden since
// nothing supplies them. The two eyes keep their scroll position and their selected row in step.
class PlayerRankPanel : public Panel<PlayerRankPanel> {
public:
    static constexpr auto templatePath = "GameUI/PlayerRankPanel";

    // The runs are found by the id alone; the family only chooses the columns.
    static void Open(const std::string& stageId, SaveGameType sType);

    static void OnExitClick();
    static void OnSelfClick(bool isOn);
    static void OnFriendClick(bool isOn);
    static void OnDrag(UILogicType copy) { isLeft = copy != UILogicType::GoggleRight; }
    static void OnToggleChange(const PlayerRankLogic& copy, bool isMy);
    static void RefreshFriendRanks(const std::vector<FriendRankRep>& /*ranks*/) {}

    void OnLateFrame() override;

    engine::Event<> OnExit;
    engine::Event<bool> OnSelf;
    engine::Event<bool> OnFriend;

private:
    void OnInit() override { copies.Attach(GetNode(), stagepassInfo, curSaveType); }

    static inline Handle<StagePassInfo> stagepassInfo;  // empty for a stage that was never finished
    static inline SaveGameType curSaveType = SaveGameType::None;
    static inline bool isLeft = false;  // which eye's list the other follows

    LayoutCopies<PlayerRankLogic> copies;
};

}  // namespace game
