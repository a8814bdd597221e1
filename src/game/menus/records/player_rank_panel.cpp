/*
 * Clicks arrive as static calls and are raised as events on the open panel, if there is one. A row
 * chosen in one eye is repeated in the other, and every late frame one eye's scroll position is
 * copied to the other.
 */
#include "game/menus/records/player_rank_panel.h"

#include "game/data/profile/pass_stage_save_info.h"

namespace game {

void PlayerRankPanel::Open(const std::string& stageId, SaveGameType sType) {
    // OnInit hands both statics to the copies, so they are filled before the base opens the panel.
    stagepassInfo = PassStageSaveInfo::GetPassInoData(stageId);
    curSaveType = sType;
    Panel::Open();
}

void PlayerRankPanel::OnExitClick() {
    if (instance) instance->OnExit.Raise();
}

void PlayerRankPanel::OnSelfClick(bool isOn) {
    if (instance) instance->OnSelf.Raise(isOn);
}

void PlayerRankPanel::OnFriendClick(bool isOn) {
    if (instance) instance->OnFriend.Raise(isOn);
}

void PlayerRankPanel::OnToggleChange(const PlayerRankLogic& copy, bool isMy) {
    // A normal copy returns here, before relative1 is read.
    if (copy.logicType == UILogicType::NormalPart) return;
    const auto& otherEye = copy.relative1;
    otherEye->SelectRow(isMy, copy.SelectedRow(isMy));
}

void PlayerRankPanel::OnLateFrame() {
    const auto& leader = isLeft ? copies.Left() : copies.Right();
    const auto& follower = isLeft ? copies.Right() : copies.Left();
    follower->ScrollLike(*leader);
}

}  // namespace game
