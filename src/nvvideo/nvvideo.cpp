/*
 * Forwards the exported functions to the one drone that the library defines through TheDrone. No
 * state is kept here, so the same code serves either library.
 */
#include "nvvideo/nvvideo.h"

#include "nvvideo/drone.h"

using nvvideo::TheDrone;

void initVideoLib_Android() {}

void setVideoCallback_Android(nvvideo::DataCallback onFrame) {
    TheDrone().Frames().Connect(onFrame);
}

void setSerialCallback_Android(nvvideo::DataCallback onSerialBytes) {
    TheDrone().Serial().Connect(onSerialBytes);
}

void openVideoStream_Android() {
    TheDrone().Open();
}

void startVideo_Android() {
    TheDrone().StartVideo();
}

void stopVideo_Android() {
    TheDrone().StopVideo();
}

void closeVideoStream_Android() {
    TheDrone().Close();
}

void unInitVideoLib_Android() {
    // Closes the drone before taking the callbacks away. Connect waits on the outlet's lock for a
    // delivery in progress, so no callback runs once this returns.
    TheDrone().Close();
    TheDrone().Frames().Connect(nullptr);
    TheDrone().Serial().Connect(nullptr);
}

void nvvideoEnableLink(bool enabled) {
    TheDrone().EnableLink(enabled);
}

bool nvvideoIsLinked() {
    return TheDrone().IsLinked();
}

bool nvvideoIsVideoStalled() {
    return TheDrone().IsVideoStalled();
}
