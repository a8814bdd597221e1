#pragma once

#include <optional>

#include "host/link/drone_link.h"
#include "host/remote/remote_control.h"

namespace support {

// The driver's drone and remote controller: the host's own link and controls, with the practice drone moving
// by the driver's clock. The keyboard flies it as well, as it does in the game.
class DroneRig {
public:
    DroneRig();

    // Before the game starts. A real drone keeps real time, whatever the driver's clock says.
    void UseRealDrone(const host::DroneSources& sources);

    // They stay where they are put: SetSticks({.forward = 1, .turn = -0.5f}), then SetSticks({}).
    void SetSticks(const host::Sticks& sticks) { hands.sticks = sticks; }
    // Arrives with the next frame.
    void PressButton(int id) { hands.pressedButtons.push_back(id); }

    // Takes the practice drone out of range, and brings it back.
    void DropLink();
    void RestoreLink();

    // Off until the driver draws, since the picture takes far longer than all the rest.
    void ShowPicture(bool show = true) { showsPicture = show; }

    nvvideo::Pose GetPose() const;

    // For the driver, before each frame.
    void Step(double seconds);

private:
    std::optional<host::DroneLink> link;
    host::RemoteControl remote;
    host::RemoteReading hands;
    decltype(&practiceStep) stepDrone = nullptr;
    bool showsPicture = false;
};

}  // namespace support
