/*
 * Drives one minimap view: a repeating task moves the target nodes to the craft or to a fixed race
 * centre, and a table ordered by id keeps the icon places. OnInit has to run first, since Show,
 * SetMinimapType and the task use the nodes it looks up.
 */
#include "game/hud/minimap/hud_mini_map.h"

#include "game/core/app/time_manager.h"
#include "game/core/helpers/logger.h"
#include "game/core/ui/layouts.h"
#include "game/hud/minimap/qm_icon_item.h"
#include "game/hud/minimap/qm_mini_map.h"
#include "game/stage/fight_manager.h"

namespace game {

using engine::Vec3;

namespace {

constexpr float followInterval = 0.02f;  // seconds of real time

}  // namespace

void HudMiniMap::OnInit(MiniMapModel viewModel) {
    model = viewModel;
    qm_minimap = GetNode().At<qm_MiniMap>("MiniMap");
    targetGo = GetNode().At("TargetPos");
    targetRotation = GetNode().At("TargetRotation");
    for (const auto& icon : GetNode().GetAllInChildren<qm_IconItem>()) icon->SetModel(model);
    iconInfoList.clear();
    // The id is kept so that OnDestroyed can end the task together with the view.
    runTimeTaskId = TimeManager::RunEveryTime(followInterval, engine::Bind(this, &HudMiniMap::UpdateIconPos));
}

void HudMiniMap::OnDestroyed() {
    TimeManager::RemoveTimeTask(runTimeTaskId);
}

bool HudMiniMap::IsCurrent() const {
    // Relies on MiniMapModel and UILogicType numbering the views alike, so the two enums must
    // change together.
    return Layouts::IsCurrent(static_cast<UILogicType>(model));
}

void HudMiniMap::SetMinimapType(PlayMode mode) {
    fightType = mode;
    qm_minimap->Init(mode);
}

void HudMiniMap::SetCenterPos(const Vec3& vpos) {
    // Ignored in other modes, so SetMinimapType has to come before this call.
    if (fightType == PlayMode::CrossingMode) vCenterPos = vpos;
}

void HudMiniMap::Show(bool b) {
    // The table is emptied on hiding as well as on showing.
    iconInfoList.clear();
    GetNode().SetActive(b);
    qm_minimap->SetEnabled(b);
}

void HudMiniMap::UpdateIconPos() {
    const auto craft = FightManager::GetPlayerTr();
    if (!craft) return;
    targetGo->SetPosition(fightType == PlayMode::CrossingMode ? vCenterPos : craft->Position());
    targetRotation->SetRotation(craft->Rotation());
}

void HudMiniMap::AddIcon(int iconId, const Vec3& iconPos) {
    if (!iconInfoList.emplace(iconId, iconPos).second)
        return Logger::Log("The minimap has this icon already");
    if (iconId != 0 && iconId != lineId + 1) return;
    // With id 0 at A both ends are A, and id 1 at B then gives the link A to B. If id 5 comes
    // next, it is stored but leaves the link alone, since 5 is not 1 + 1.
    orgPos = iconId == 0 ? iconPos : endPos;
    endPos = iconPos;
    lineId = iconId;
}

void HudMiniMap::ChangeIconValue(int iconId, const Vec3& iconPos) {
    if (iconInfoList.contains(iconId)) iconInfoList[iconId] = iconPos;
}

Vec3 HudMiniMap::GetIconValue(int iconId) const {
    return iconInfoList.contains(iconId) ? iconInfoList.at(iconId) : Vec3(0);
}

int HudMiniMap::GetIconIndex(int iconId) const {
    const auto entry = iconInfoList.find(iconId);
    return entry == iconInfoList.end() ? noIndex
                                       : static_cast<int>(std::distance(iconInfoList.begin(), entry));
}

Vec3 HudMiniMap::GetPreIcon(int nowId) const {
    // With ids 2, 5 and 9, a nowId of 7 finds 9 and steps back to 5, and 12 steps back from the
    // end to 9. For 2, or in an empty table, nothing comes before and the result is zero.
    const auto entry = iconInfoList.lower_bound(nowId);
    return entry == iconInfoList.begin() ? Vec3(0) : std::prev(entry)->second;
}

}  // namespace game
