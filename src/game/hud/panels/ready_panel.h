#pragma once

#include <functional>

#include "game/core/ui/panel.h"

namespace game {

// One copy of the ready panel. Only a copy that is shown learns of the GPS fix, so only it can start.
class ReadyUILogic : public CopyLogic<ReadyUILogic> {
public:
    void Init(float heightLimit);
    void ShowReturnBtn(bool show) { At("ReturnBtn")->SetActive(show); }
    void OnStartClick();

    void OnFrame() override;

private:
    void InitData(float heightLimit);
    void InitTween();
    void PlayStartEffect();

    bool canStart = false;
};

// Stands between a stage's set-up and its start. It tells the pilot how high to fly, waits for the drone's
// GPS fix and the start button, and then hands back to the stage controller, once.
class ReadyPanel : public Panel<ReadyPanel> {
public:
    static constexpr auto templatePath = "GameUI/ReadyPanel";

    // `height` is in metres. Only a real flight has a button to leave by.
    static void Open(std::function<void()> onStart, float height, bool realMode);

    // The craft reports its height here. The panel has no use for it: a stage starts by the button alone.
    static void UpdateHeightInfo(float /*curHeight*/) {}

private:
    friend class ReadyUILogic;

    static void CallReadyCallback();
    static void OnReturnBtnClick();

    void OnInit() override;
    void OnReopen() override { UpdateReturnBtn(); }
    void UpdateReturnBtn() { copies.ForEach(&ReadyUILogic::ShowReturnBtn, isRealMode); }
    void RefreshUI() { copies.ShowCurrent(); }
    void OnUIStartClick() { copies.ForEach(&ReadyUILogic::OnStartClick); }

    static inline std::function<void()> onClickStart;
    static inline float heightLimit = 0;
    static inline bool isRealMode = false;

    LayoutCopies<ReadyUILogic> copies;
};

}  // namespace game
