#pragma once

#include <string>

#include "game/menus/level_select/select_level_logic.h"

namespace game {

// The screen between the main menu and a flight: one entrance's stages, and the card of the chosen one. A
// flight only hides it; its back button destroys it. It keeps its three layout copies in step: the two eyes
// mirror each other, and a switch of the display mode hands the choice over to the copies that appear.
//
// Except for GetInstance, its functions do nothing until it is built.
class SelectLevelMgr : public UIComponent {
public:
    // Builds the screen, or shows it again. Empty while it is on its way, and for an entrance without a list.
    static engine::Ref<SelectLevelMgr> GetInstance(EntranceType eType);
    static bool IsInit() { return static_cast<bool>(instance); }

    static void Open();
    static void Closed();
    static void Clear();
    static void RefreshText();

    // A result has been saved.
    static void SetStageInfo(SaveGameType saveType, const std::string& stageID);
    // The flight goes on to the next stage: the save slot, the chosen tile and the card move along with it.
    static void SetNextStage();

    // The header and the scroll hint of all three copies.
    static void SetSimTitlePic(SimCrossType tab);
    static void SetTotalStars(int earned);
    static void EnsureScrollTipsOpen(bool open);

    // What happens in one copy.
    static void OnToggleChange(const SelectLevelLogic& logic, SimCrossType tab, int index);
    static void OnDrag(UILogicType copy);

    void OnLateFrame() override;

private:
    static void OnInit(const engine::Ref<engine::Node>& newGo);
    void RefreshUI();

    static inline engine::Ref<SelectLevelMgr> instance;
    static inline EntranceType entranceType = EntranceType::None;
    static inline bool isDraging = false;  // from the first drag on
    static inline bool isLeft = true;      // which eye leads the other

    LayoutCopies<SelectLevelLogic> copies;
    bool showsGoggles = false;
};

}  // namespace game
