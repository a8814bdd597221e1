/*
 * Owns the single level select screen and relays requests to its layout copies. GetInstance
 * remembers the entrance and loads the panel, OnInit attaches the copies when it arrives, and
 * later calls reuse that instance until Clear destroys it. Tile choices are mirrored as they
 * happen, scrolling once a frame in OnLateFrame, and RefreshUI hands both over when the display
 * mode changes.
 */
#include "game/menus/level_select/select_level_mgr.h"

#include "game/core/helpers/logger.h"
#include "game/data/play/player_info.h"
#include "game/menus/level_select/lists/stage_list.h"
#include "game/menus/level_select/stage_info_mgr.h"
#include "game/menus/main_menu/init_ctrl_mgr.h"

namespace game {

engine::Ref<SelectLevelMgr> SelectLevelMgr::GetInstance(EntranceType eType) {
    if (!SelectLevelLogic::Serves(eType)) return nullptr;
    // OnInit reads this when the panel arrives. If two entrances are requested before then, the
    // later one is built.
    entranceType = eType;
    if (instance) {
        Open();
    } else {
        UIManager::InstantiateToNormalRoot("GameUI/SelectedItemPanel", "SelectedItemPanel", OnInit);
    }
    return instance;
}

void SelectLevelMgr::OnInit(const engine::Ref<engine::Node>& newGo) {
    if (!newGo) return Logger::LogError("SelectLevelCtrlMgr OnInit  newGo is null!");
    // A failed request never answers, so each entrance asks afresh, and only the first answer counts.
    if (instance) return newGo->DestroyNow();

    instance = newGo->Add<SelectLevelMgr>();
    instance->copies.Attach(*newGo, entranceType);
    instance->showsGoggles = Layouts::IsGoggleMode();
    instance->FollowDisplayMode([] { instance->RefreshUI(); }, RefreshSpan::UntilDestroyed);
    InitCtrlMgr::Clear();
}

void SelectLevelMgr::Open() {
    if (!instance) return;
    instance->Active(true);
    instance->copies.ForEach(&SelectLevelLogic::InitData);
    instance->copies.ForEach(&SelectLevelLogic::InitSet);
}

void SelectLevelMgr::Closed() {
    if (instance) instance->Active(false);
}

void SelectLevelMgr::Clear() {
    // The exchange empties instance first, so whatever runs during the destruction already finds
    // the screen gone.
    if (instance) std::exchange(instance, nullptr)->GetNode().DestroyNow();
}

void SelectLevelMgr::RefreshText() {
    if (instance) instance->copies.ForEach(&SelectLevelLogic::RefreshText);
}

void SelectLevelMgr::SetStageInfo(SaveGameType saveType, const std::string& stageID) {
    if (!instance) return;
    for (const auto& copy : instance->copies) copy->Card().GetStageInfo(saveType, stageID);
}

void SelectLevelMgr::SetNextStage() {
    if (!instance) return;
    // The cards of the hidden layout may still show an earlier choice.
    const SelectLevelLogic& shown = *instance->copies.Current();
    const SimCrossType tab = shown.List().CurCrossType();
    // CurIndex counts from 1 and MoveTo from 0: with stage 3 on the card, nextSlot is 4 and the
    // tile to choose has index 3.
    const int nextSlot = shown.Card().CurIndex() + 1;
    for (const auto& copy : instance->copies) {
        copy->List().MoveTo(tab, nextSlot - 1);
        copy->ScrollToChosenTile();
    }
    // MoveTo leaves the play state alone, so the slot is written here, once for all copies.
    PlayerInfo::SetStageCount(nextSlot);
}

void SelectLevelMgr::SetSimTitlePic(SimCrossType tab) {
    if (instance) instance->copies.ForEach(&SelectLevelLogic::SetSimTitlePic, tab);
}

void SelectLevelMgr::SetTotalStars(int earned) {
    if (instance) instance->copies.ForEach(&SelectLevelLogic::SetTotalStars, earned);
}

void SelectLevelMgr::EnsureScrollTipsOpen(bool open) {
    if (instance) instance->copies.ForEach(&SelectLevelLogic::EnsureScrollTipsOpen, open);
}

void SelectLevelMgr::OnToggleChange(const SelectLevelLogic& logic, SimCrossType tab, int index) {
    // The normal copy has no second eye to mirror.
    if (logic.logicType == UILogicType::NormalPart) return;
    logic.ForRelatives([&](const SelectLevelLogic& other) { other.List().OnExcuteToggle(tab, index); });
}

void SelectLevelMgr::OnDrag(UILogicType copy) {
    isDraging = true;
    isLeft = copy != UILogicType::GoggleRight;
}

void SelectLevelMgr::OnLateFrame() {
    if (!isDraging) return;
    // The leading view can glide on after release, so the other eye copies it on every frame.
    if (isLeft) {
        copies.Right()->ScrollLike(*copies.Left());
    } else {
        copies.Left()->ScrollLike(*copies.Right());
    }
}

void SelectLevelMgr::RefreshUI() {
    copies.ShowCurrent();
    // The exchange stores the new mode and yields the old one; if they are equal, there is no
    // choice to hand over.
    if (std::exchange(showsGoggles, Layouts::IsGoggleMode()) == Layouts::IsGoggleMode()) return;

    // showsGoggles already holds the new mode, so true means that the normal copy was on screen
    // before.
    const SelectLevelLogic& before = showsGoggles ? *copies.Normal() : *copies.Left();
    // During a flight the screen is hidden, and must leave the play state alone.
    const auto takeOver = GetNode().IsActive() ? &StageList::OnExcute : &StageList::MoveTo;
    copies.ForCurrent([&](SelectLevelLogic& copy) {
        std::invoke(takeOver, copy.List(), before.List().CurCrossType(), before.List().GetIndex());
        copy.ScrollLike(before);
    });
}

}  // namespace game
