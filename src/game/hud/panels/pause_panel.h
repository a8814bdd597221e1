#pragma once

#include "game/core/ui/panel.h"
#include "game/data/play/play_mode.h"

namespace game {

// One copy of the pause panel.
class PauseLogic : public CopyLogic<PauseLogic> {
public:
    void Init();
    // Offers the buttons that make sense in that mode, in the current language.
    void InitSetByType(PlayMode mode);

private:
    void SetTexts();
};

// The pause menu: continue, play again, exit and, in the simulator, its parameters. While it is open the
// stage is held and the craft cannot fire.
class PausePanel : public Panel<PausePanel> {
public:
    static constexpr auto templatePath = "GameUI/PausePanel";

    static void Open(PlayMode mode);
    // Hides the panel and resumes the stage.
    static void Closed();
    // Destroys the panel; the stage stays paused.
    static void Clear();

    static bool EnsureActive() { return IsOpen(); }
    static void HideOrShow(PlayMode mode) { EnsureActive() ? Closed() : Open(mode); }

private:
    friend class PauseLogic;

    static void OnPlayAgain();
    static void OnExit();
    static void OnSimSettings();

    void OnInit() override;
    void OnReopen() override;

    static inline PlayMode fightType = PlayMode::None;

    LayoutCopies<PauseLogic> copies;
};

}  // namespace game
