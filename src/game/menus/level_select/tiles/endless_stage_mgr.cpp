/*
 * Runs the tile of the endless fight: a lock swaps two whole nodes, and one rule, built from the
 * lock and the toggle, decides whether the tile takes the pointer.
 */
#include "game/menus/level_select/tiles/endless_stage_mgr.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/widgets/toggle.h"
#include "game/data/config/fight_consts.h"
#include "game/data/texts/language_data.h"

namespace game {

void EndlessStageMgr::Init(engine::Ref<StageInfoMgr> siMgr) {
    constexpr int onlySlot = 1;
    StageTile::Init(FightConsts::challengeStageId(), std::move(siMgr), EntranceType::Fight, false, onlySlot);
}

void EndlessStageMgr::SetLock(bool locked) {
    bLock = locked;
    At("Lock")->SetActive(locked);
    At("UnLock")->SetActive(!locked);
}

std::string EndlessStageMgr::LockTip() const {
    return LanguageDataMgr::GetLanguageTxt(LanguageId::TIPS_ENDLESS);
}

void EndlessStageMgr::ResetListeners() {
    // The base clears the toggle's listeners, so the tile's own has to be added after it.
    StageTile::ResetListeners();
    GetToggle().changed.Add(this, [this](bool) { UpdateClickable(); });
    UpdateClickable();
}

void EndlessStageMgr::OnUnlockBtnClick(bool isOn) {
    if (isOn && !bLock) StageTile::OnBGBtnClick();
    UpdateClickable();
}

void EndlessStageMgr::UpdateClickable() {
    // An unlocked, chosen tile alone lets the pointer through; a locked one still takes it.
    At<engine::CanvasGroup>("")->SetBlocksPointer(bLock || !GetToggle().IsOn());
}

}  // namespace game
