#pragma once

#include <functional>

#include "game/core/ui/ui_component.h"

namespace game {

// A start panel for simulated flights: a take-off hint, and a start light that calls back on green. No
// stage creates it at present, and without it all of these do nothing.
class SimReadyPanel : public UIComponent {
public:
    static constexpr auto templatePath = "GameUI/SimReadyPanel";

    // Makes the panel of a node that was built from the template.
    static void OnInit(const engine::Ref<engine::Node>& newGo);

    static void Open();
    static void Closed();
    static void Clear();

    static void ShowTip(bool show);
    static void ThrottleOff() { ShowTip(false); }
    static void ShowLight(std::function<void()> onGreen);

private:
    void RunLight(const std::function<void()>& onGreen);

    static inline engine::Ref<SimReadyPanel> instance;

    engine::Ref<engine::Node> lightGo;
    engine::Ref<engine::Node> tipsGo;
};

}  // namespace game
