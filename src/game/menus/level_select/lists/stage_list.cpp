/*
 * The common part of the stage lists: it makes tiles from stage ids, puts saved progress on them
 * and reacts when one is chosen. Init hands over to the derived Build, which fills tabs through
 * BuildTiles and AddTile, and then starts listening. Choices made in code go through Select, which
 * silences the listeners; a player's choice arrives in OnValueChange.
 */
#include "game/menus/level_select/lists/stage_list.h"

#include <fmt/format.h>

#include "engine/ui/widgets/toggle.h"
#include "game/core/helpers/scene_helper.h"
#include "game/data/profile/player_info_store.h"
#include "game/data/profile/profile.pb.h"
#include "game/menus/level_select/my_scroll_rect.h"
#include "game/menus/level_select/select_level_mgr.h"
#include "game/menus/level_select/stage_info_mgr.h"

namespace game {
namespace {

constexpr std::size_t starsPerStage = 3;

}  // namespace

void StageList::Init(engine::Ref<StageInfoMgr> siMgr, EntranceType type,
                     engine::Ref<SelectLevelLogic> owner) {
    stageInfoMgr = std::move(siMgr);
    curType = type;
    logic = std::move(owner);
    // Build comes before Regist, which can only listen to tiles that exist. It also keeps the
    // SetOn calls in BuildTiles from reaching OnValueChange.
    Build();
    Regist();
}

void StageList::UpdateItemList(const std::vector<std::string>& stageIds) {
    BuildTiles(SimCrossType::None, *At("Content"), stageIds);
    ScrollFromTop(*At("Content"));
}

void StageList::BuildTiles(SimCrossType tab, engine::Node& container,
                           const std::vector<std::string>& stageIds) {
    Tiles& tiles = tabs[tab];
    for (const std::string& id : stageIds) {
        // Counted from the tiles already in the tab, so a second call would carry on the
        // numbering. The third tile is node Item2 and gets number 3.
        const int position = static_cast<int>(tiles.size());
        const auto node =
            SceneHelper::InstantiateToParent(At("Item0"), container, fmt::format("Item{}", position));
        const auto tile = AddTile(*node);
        tile->GetToggle().SetOn(position == 0);
        tile->Init(id, stageInfoMgr, curType, position == 0 && tab == simCrossType, position + 1);
        node->SetActive(true);
        tiles.push_back(tile);
    }
}

void StageList::ScrollFromTop(engine::Node& container) const {
    // The content is set first, because the normalized position is relative to it; 1 is the top.
    logic->ScrollRect().SetContent(container.Get<engine::Rect>());
    logic->ScrollRect().SetVerticalNormalizedPosition(1);
}

// Tiles and saved entries are paired by position, not by id, so both must be in the same order.
// With 5 tiles and 3 entries, the last two tiles are locked with no stars.
void StageList::ApplySavedState(std::span<const engine::Ref<StageTile>> tiles, SaveGameType family) {
    const auto saved = PlayerInfoStore::GetTypeStageInfo(family);
    auto entry = saved->stageitemsaveinfo().begin();
    for (const auto& tile : tiles) {
        if (entry == saved->stageitemsaveinfo().end()) {
            tile->SetStatus(true, 0);
        } else {
            tile->SetStatus(entry->lockinfo() == PlayerInfoStore::lockedMark, entry->starcount());
            ++entry;
        }
    }
}

void StageList::ShowStarsHeader(SaveGameType family) const {
    // The second number is the most that can be earned: 6 stages give 18.
    logic->ShowStars(PlayerInfoStore::GetTotalStarCountByType(family),
                     static_cast<int>(starsPerStage * PlayerInfoStore::GetStageListByType(family).size()));
}

// --- The chosen tile

engine::Ref<StageTile> StageList::TileAt(SimCrossType type, int index) const {
    // Uses find, since operator[] would add an empty tab for an unknown type.
    const auto tab = tabs.find(type);
    if (tab == tabs.end() || index < 0 || index >= std::ssize(tab->second)) return nullptr;
    return tab->second[static_cast<std::size_t>(index)];
}

// Gives the first tile that is on in the current tab, or -1. The loop ends when TileAt runs past
// the last tile and returns null.
int StageList::GetIndex() const {
    for (int index = 0; const auto tile = TileAt(simCrossType, index); ++index) {
        if (tile->GetToggle().IsOn()) return index;
    }
    return -1;
}

engine::Ref<StageTile> StageList::Select(SimCrossType type, int index) {
    auto tile = TileAt(type, index);
    // Without listeners, SetOn cannot set off OnValueChange, and the caller decides what happens
    // to the card. They are restored even when there is no such tile.
    UnRegist();
    if (tile) tile->GetToggle().SetOn(true);
    Regist();
    return tile;
}

void StageList::OnExcute(SimCrossType type, int index) {
    const auto tile = Select(type, index);
    // The first tile's card stays closed, unless it would go on showing another stage.
    if (tile && (index > 0 || (stageInfoMgr->Stage() && !tile->IsOnCard()))) tile->OnBGBtnClick();
}

void StageList::OnExcuteToggle(SimCrossType type, int index) {
    if (const auto tile = Select(type, index)) tile->OnBGBtnClick();
}

void StageList::MoveTo(SimCrossType type, int index) {
    if (const auto tile = Select(type, index)) tile->FillCard();
}

void StageList::Regist() {
    // Clears first, so that repeated calls never leave a tile with two listeners.
    UnRegist();
    for (const auto& [type, tiles] : tabs) {
        for (int index = 0; const auto& tile : tiles) {
            // The index restarts at 0 in each tab, matching what TileAt expects.
            tile->GetToggle().changed.Add(this, &StageList::OnValueChange, type, index++);
        }
    }
}

void StageList::UnRegist() {
    for (const auto& [type, tiles] : tabs) {
        for (const auto& tile : tiles) {
            if (tile) tile->ResetListeners();
        }
    }
}

void StageList::OnValueChange(SimCrossType type, int index, bool isOn) {
    if (!isOn) return;
    // Type and index were bound in Regist from an existing tile, so TileAt finds it as long as no
    // tiles are removed from the tabs.
    TileAt(type, index)->OnBGBtnClick();
    SelectLevelMgr::OnToggleChange(*logic, type, index);
}

}  // namespace game
