#pragma once

#include "game/core/ui/panel.h"

namespace game {

// One copy of the telemetry overlay. It reads the drone's latest values after every frame.
class DisAndVotageLogic : public CopyLogic<DisAndVotageLogic> {
public:
    void Init();
    void OnLateFrame() override;

private:
    void ShowFlyMode() const;
};

// The telemetry overlay: the drone's distance from where it took off, its voltage and its fly mode. The HUD
// opens and clears it.
class DisAndVotage : public Panel<DisAndVotage> {
public:
    static constexpr auto templatePath = "Common/DisAndVoltage";

private:
    void OnInit() override;

    LayoutCopies<DisAndVotageLogic> copies;
};

}  // namespace game
