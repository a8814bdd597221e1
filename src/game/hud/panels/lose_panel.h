#pragma once

#include "game/core/ui/panel.h"
#include "game/stage/stage_info.h"

namespace game {

// One copy of the lose panel.
class LoseLogic : public CopyLogic<LoseLogic> {
public:
    void Init();
    // Once the copy is in place: lists the failed goals one by one, and then offers the buttons.
    void OnTweenEnd(const StageInfo& result);

private:
    void InitTween();
    void SetDesContent(const StageInfo& result);
    void ShowButtons(bool show);
};

// Tells the player which goals a lost run has missed, and offers to leave or to try again. Nothing is saved.
class LosePanel : public Panel<LosePanel> {
public:
    static constexpr auto templatePath = "GameUI/LoseGamePanel";

    static void Open(const StageInfo& result);
    static void Closed();
    static void Clear();

private:
    void OnInit() override;
    void OnReopen() override;
    void ShowResult() { copies.ForEach(&LoseLogic::OnTweenEnd, stageInfo); }

    static inline StageInfo stageInfo;

    LayoutCopies<LoseLogic> copies;
};

}  // namespace game
