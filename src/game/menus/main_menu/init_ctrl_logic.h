#pragma once

#include "game/core/ui/layout_copies.h"
#include "game/menus/main_menu/entrance_type.h"

namespace game {

// The groups of entrances. Only the first can be reached while the mode buttons are hidden.
enum class InitContentType { TypeRealModeContent = 0, TypeSimModeContent = 1, TypeTeachingModeContent = 2 };

// One layout copy of the main menu: a group of entrances over its background, the buttons that switch
// groups, the settings and records controls, and the back key, which asks whether to quit.
class InitCtrlLogic : public CopyLogic<InitCtrlLogic> {
public:
    void Init();
    void RefreshLanguage();

    void OnEntranceBtnClick(EntranceType type);
    // Switches the group of this copy alone.
    void DoContentBtnClick(InitContentType type);
    // Shows a name on the records control, cut short if need be.
    void changeLoginNickName(std::string_view nickName);

    // Entrances ignore clicks while they slide in.
    bool IsContentShowing() const { return contentShowing; }

private:
    void InitCornerControls();
    void InitSetBtnContNClick();

    void OnContentBtnClick(InitContentType type);
    void ShowContent(InitContentType type);
    void GetContentGoNShow(InitContentType type);
    void SlideIn(const std::vector<engine::Ref<engine::Node>>& buttons);
    void ShowBg(const engine::Ref<engine::Node>& bg);

    void OnLoginBtnClick();
    void FoldDropList();
    void LoginContentShow(bool show);

    InitContentType initContentType = InitContentType::TypeRealModeContent;
    bool contentShowing = false;
    engine::Ref<engine::Node> nowBgGo;
    bool bShowBging = false;
    bool bLoginContentShow = false;
};

}  // namespace game
