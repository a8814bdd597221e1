#include "nvvideo/practice/practice.h"
#include "nvvideo/practice/practice_drone.h"

namespace {

nvvideo::PracticeDrone drone;

}  // namespace

void initVideoLib_Android() {}

void setVideoCallback_Android(nvvideo::DataCallback onFrame) {
    drone.frames.Connect(onFrame);
}

void setSerialCallback_Android(nvvideo::DataCallback onSerialBytes) {
    drone.serial.Connect(onSerialBytes);
}

void openVideoStream_Android() {
    drone.Open();
}

void startVideo_Android() {
    drone.StartVideo();
}

void stopVideo_Android() {
    drone.StopVideo();
}

void closeVideoStream_Android() {
    drone.Close();
}

void unInitVideoLib_Android() {
    drone.Close();
    drone.frames.Connect(nullptr);
    drone.serial.Connect(nullptr);
}

void nvvideoEnableLink(bool enabled) {
    drone.EnableLink(enabled);
}

bool nvvideoIsLinked() {
    return drone.IsLinked();
}

bool nvvideoIsVideoStalled() {
    return drone.IsVideoStalled();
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
