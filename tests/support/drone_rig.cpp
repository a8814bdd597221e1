/*
 * Passes the sticks and buttons that a test sets through the remote control to the host's link,
 * then moves the practice drone on by the same time.
 */
#include "support/drone_rig.h"

namespace support {

DroneRig::DroneRig() : link(std::in_place), stepDrone(HOST_LINK_FUNCTION(practiceStep)) {
    HOST_LINK_FUNCTION(practiceUseCallersClock)();
}

void DroneRig::UseRealDrone(const host::DroneSources& sources) {
    // With no step function, Step leaves the practice drone alone.
    stepDrone = nullptr;
    link.emplace(sources);
}

void DroneRig::DropLink() {
    HOST_LINK_FUNCTION(practiceSetInRange)(false);
}

void DroneRig::RestoreLink() {
    HOST_LINK_FUNCTION(practiceSetInRange)(true);
}

nvvideo::Pose DroneRig::GetPose() const {
    nvvideo::Pose pose;
    HOST_LINK_FUNCTION(practiceGetPose)(&pose);
    return pose;
}

void DroneRig::Step(double seconds) {
    link->Steer(remote.Update(static_cast<float>(seconds), hands));
    // Sticks stay put, but a button press is delivered once.
    hands.pressedButtons.clear();
    link->Update(seconds);
    if (stepDrone) stepDrone(seconds, showsPicture);
}

}  // namespace support
