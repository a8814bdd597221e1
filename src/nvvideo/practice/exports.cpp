/*
 * Keeps a single practice drone, private to these functions, and passes every call on to it, so
 * that all callers steer, step and read the same one.
 */
#include "nvvideo/practice/practice.h"
#include "nvvideo/practice/practice_drone.h"

namespace {

nvvideo::PracticeDrone drone;

}  // namespace

nvvideo::Drone& nvvideo::TheDrone() {
    return drone;
}

void practiceSetChannels(nvvideo::Channels channels) {
    drone.SetChannels(channels);
}

void practiceSetInRange(bool inRange) {
    drone.SetInRange(inRange);
}

void practiceUseCallersClock() {
    drone.UseCallersClock();
}

void practiceStep(double seconds, bool drawFrames) {
    drone.Step(seconds, drawFrames);
}

void practiceGetPose(nvvideo::Pose* pose) {
    *pose = drone.GetPose();
}
