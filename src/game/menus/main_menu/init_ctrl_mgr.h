#pragma once

#include "game/core/ui/panel.h"
#include "game/menus/main_menu/init_ctrl_logic.h"

namespace game {

// The main menu. It is built once, when the link to the drone first answers, and is never destroyed: whatever
// takes over the screen hides it, and shows it again at its end.
class InitCtrlMgr : public Panel<InitCtrlMgr> {
public:
    static constexpr auto templatePath = "InitUI/InitMain";
    static constexpr auto missingNodeError = "InitCtrlMgr OnInit  newGo is null!";

    // Builds the menu, unless it exists or is on its way.
    static void InitInstance();
    // Shows and hides the menu, if there is one.
    static void Open();
    static void Clear() { Closed(); }

    static void ReFreshText();
    // The back key asks this while nothing lies over the menu.
    static void AskToQuit();

    // Whether the records lie over the menu.
    static void OnShowSecondPage() { isSecondPageOpened = true; }
    static void OnHideSecondPage() { isSecondPageOpened = false; }

    const LayoutCopies<InitCtrlLogic>& Copies() const { return copies; }

    static inline bool isSecondPageOpened = false;
    static inline bool isLogined = false;

private:
    void OnInit() override;

    LayoutCopies<InitCtrlLogic> copies;
};

}  // namespace game
