/*
 * Builds the race lists and switches between the simulated tabs. Real races go into the single tab
 * None, while SimInit builds a tile list for each entry of simTabs and opens Ground. The table
 * ties a tab's type, node name, save family, label and picture together, and TabWith searches it
 * by type or by family. SetStageInfo refreshes whichever list matches the entrance.
 */
#include "game/menus/level_select/lists/cross_stage_mgr.h"

#include <algorithm>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/helpers/game_helper.h"
#include "game/data/play/player_info.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/texts/language_data.h"
#include "game/menus/level_select/my_scroll_rect.h"
#include "game/menus/level_select/select_level_logic.h"
#include "game/menus/level_select/tiles/cross_stage_info_mgr.h"

namespace game {
namespace {

// Taken out before the tiles are built, so their numbering closes over it.
constexpr auto unlistedStageId = "10004";

struct Tab {
    SimCrossType type;
    std::string name;  // of its container, and of its toggle
    SaveGameType family;
    LanguageId label;
    const char* titlePicture;

    std::string TogglePath() const { return "TitleList/" + name; }
};

const Tab simTabs[] = {
    {SimCrossType::Sky, "Sky", SaveGameType::SimCrossSky, LanguageId::SIM_SKY, "pic_xg_1"},
    {SimCrossType::Ground, "Ground", SaveGameType::SimCrossGround, LanguageId::SIM_GROUND, "pic_xg_2"},
    {SimCrossType::Free, "Free", SaveGameType::SimCrossFree, LanguageId::SIM_FREE, "pic_xg_3"},
};

// The Free tab also stands for whatever is in neither of the other two.
template <class Key>
const Tab& TabWith(Key Tab::*field, Key value) {
    // The search leaves out the last entry. When nothing matches, it returns the position of that
    // entry, which is Free, so the result can always be dereferenced. None, for one, ends up at
    // Free.
    return *std::ranges::find(std::begin(simTabs), std::end(simTabs) - 1, value, field);
}

}  // namespace

void CrossStageMgr::Build() {
    if (curType == EntranceType::SimCross) return SimInit();
    auto crossList = PlayerInfoStore::GetStageListByType(SaveGameType::Cross);
    const auto unlisted = std::ranges::find(crossList, unlistedStageId);
    // Erasing end() is undefined, hence the check.
    if (unlisted != crossList.end()) crossList.erase(unlisted);
    UpdateItemList(crossList);
}

engine::Ref<StageTile> CrossStageMgr::AddTile(engine::Node& node) const {
    return node.Add<CrossStageInfoMgr>();
}

void CrossStageMgr::SimInit() {
    // Set before the tiles are built, because BuildTiles compares each tab with it and marks only
    // the first tile of the matching one.
    simCrossType = SimCrossType::Ground;
    for (const Tab& tab : simTabs) UpdateSimItemList(tab.type);
    logic->At("TitleList")->SetActive(true);
    RefreshText();
    OnTitleClick(SimCrossType::Ground);
    // SetStageInfo finds the tab to refresh by this value, so it has to agree with the tab just
    // opened.
    PlayerInfo::SetCurSaveType(SaveGameType::SimCrossGround);
}

void CrossStageMgr::UpdateSimItemList(SimCrossType type) {
    const Tab& tab = TabWith(&Tab::type, type);
    BuildTiles(type, *At(tab.name), PlayerInfoStore::GetStageListByType(tab.family));
    const Tiles& tiles = GetCurTrans(type);
    ApplySavedState(tiles, tab.family);
    // A tab's first tile is chosen by the tab itself.
    if (!tiles.empty()) tiles.front()->At<engine::CanvasGroup>("")->SetBlocksPointer(false);
}

void CrossStageMgr::RefreshText() {
    if (curType != EntranceType::SimCross) return;
    for (const Tab& tab : simTabs) logic->SetText(tab.TogglePath() + "/Label", tab.label);
}

void CrossStageMgr::SetStageInfo() {
    if (curType == EntranceType::SimCross) return ReFreshData(PlayerInfo::GetCurSaveType());
    ApplySavedState(GetCurTrans(SimCrossType::None), SaveGameType::Cross);
    ShowStarsHeader(SaveGameType::Cross);
}

void CrossStageMgr::ReFreshData(SaveGameType saveType) {
    const Tab& tab = TabWith(&Tab::family, saveType);
    logic->SetSimTitlePic(tab.type);
    // Free flights keep the state that UpdateSimItemList gave their tiles, and no star total is
    // shown.
    if (tab.type == SimCrossType::Free) return;
    ApplySavedState(GetCurTrans(tab.type), tab.family);
    logic->SetTotalStars(GetStar(tab.type));
}

std::string_view CrossStageMgr::TitlePictureOf(SimCrossType type) {
    return TabWith(&Tab::type, type).titlePicture;
}

int CrossStageMgr::GetStar(SimCrossType type) {
    // Checked first, since TabWith would take None for Free.
    if (type == SimCrossType::None) return -1;
    return PlayerInfoStore::GetTotalStarCountByType(TabWith(&Tab::type, type).family);
}

void CrossStageMgr::OnTitleClick(SimCrossType type) {
    GameHelper::PlayeUIBtnAudio();
    simCrossType = type;
    const Tab& chosen = TabWith(&Tab::type, type);
    for (const Tab& tab : simTabs) {
        At(tab.name)->SetActive(tab.type == type);
        // The listeners go before SetOn below, which could otherwise call OnTitleClick again
        // through them. ListenToTabs puts them back once the toggle is on.
        logic->At<engine::Toggle>(tab.TogglePath())->changed.Clear();
    }
    logic->At<engine::Toggle>(chosen.TogglePath())->SetOn(true);
    ListenToTabs();
    // An empty tab has no first tile and opens no card.
    if (const auto first = Select(type, 0)) first->OpenStageInfo();

    // The free flights earn no stars, and all fit in view.
    const bool isRace = type != SimCrossType::Free;
    logic->At("StarCount")->SetActive(isRace);
    // For Free this still passes a total, but the counter was hidden just above.
    logic->SetTotalStars(GetStar(type));
    logic->SetSimTitlePic(type);
    logic->EnsureScrollTipsOpen(isRace);
    ScrollFromTop(*At(chosen.name));
    logic->ScrollRect().SetVertical(isRace);
}

// A tab is switched in all three copies at once.
void CrossStageMgr::ListenToTabs() {
    for (const Tab& tab : simTabs) {
        logic->At<engine::Toggle>(tab.TogglePath())->changed.Add(this, [this, type = tab.type](bool isOn) {
            // A switch reports both the tab that goes off and the one that comes on. Only the
            // latter counts, or the old tab would be opened again.
            if (isOn) logic->ForAllCopies(&SelectLevelLogic::OnTitleClick, type);
        });
    }
}

}  // namespace game
