#pragma once

#include <map>
#include <span>

#include "game/data/play/play_mode.h"
#include "game/menus/level_select/tiles/stage_tile.h"

namespace game {

class SelectLevelLogic;

// What the stage lists share: tiles cloned from the child "Item0", their saved state, and the one that is
// chosen. Only the simulated races have tabs; every other list keeps its tiles under SimCrossType::None.
class StageList : public UIComponent {
public:
    void Init(engine::Ref<StageInfoMgr> siMgr, EntranceType type, engine::Ref<SelectLevelLogic> owner);

    // Brings the tiles and the stars header up to date with the profile.
    virtual void SetStageInfo() = 0;
    virtual void RefreshText() {}

    SimCrossType CurCrossType() const { return simCrossType; }
    // The chosen tile's position in the current tab, from 0; -1 when there is none.
    int GetIndex() const;

    // Takes over the choice of the layout that was shown until now.
    void OnExcute(SimCrossType type, int index);
    // Takes over a choice just made in another copy.
    void OnExcuteToggle(SimCrossType type, int index);
    // Moves the choice and the card, in silence and without touching the play state.
    void MoveTo(SimCrossType type, int index);

    // The list listens to its tiles only between these two. Neither minds being called twice.
    void Regist();
    void UnRegist();

protected:
    using Tiles = std::vector<engine::Ref<StageTile>>;

    virtual void Build() = 0;
    virtual engine::Ref<StageTile> AddTile(engine::Node& node) const = 0;

    // Fills "Content" and makes it what the scroll view moves.
    void UpdateItemList(const std::vector<std::string>& stageIds);
    void BuildTiles(SimCrossType tab, engine::Node& container, const std::vector<std::string>& stageIds);
    void ScrollFromTop(engine::Node& container) const;

    // Tiles and saved entries are matched by position, and a tile without one is locked.
    static void ApplySavedState(std::span<const engine::Ref<StageTile>> tiles, SaveGameType family);
    void ShowStarsHeader(SaveGameType family) const;
    // Turns one tile on without opening its card; empty when there is no such tile.
    engine::Ref<StageTile> Select(SimCrossType type, int index);

    std::map<SimCrossType, Tiles> tabs;
    SimCrossType simCrossType = SimCrossType::None;
    EntranceType curType = EntranceType::None;
    engine::Ref<StageInfoMgr> stageInfoMgr;
    engine::Ref<SelectLevelLogic> logic;

private:
    engine::Ref<StageTile> TileAt(SimCrossType type, int index) const;
    void OnValueChange(SimCrossType type, int index, bool isOn);
};

}  // namespace game
