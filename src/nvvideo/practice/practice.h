#pragma once

// What the practice drone's library exports besides the functions of every drone link.

#include "nvvideo/nvvideo.h"

namespace nvvideo {

// The four channels of a remote controller, as pulse widths.
struct Channels {
    static constexpr int centre = 1500;
    static constexpr int travel = 400;  // from the centre to either end

    int elevator = centre;  // low flies forward
    int aileron = centre;   // high flies to the right
    int throttle = centre;  // high climbs
    int rudder = centre;    // high turns right

    bool operator==(const Channels&) const = default;
};

// Where the drone is, in metres from its pad, and how it lies, in degrees.
struct Pose {
    float x = 0;  // to the right of the first heading
    float height = 0;
    float z = 0;      // along the first heading
    float pitch = 0;  // positive with the nose down
    float yaw = 0;    // positive to the right, within -180..180
    float roll = 0;   // positive with the right side down
};

// The camera looks along the nose, and its picture is meant to fill a 16:9 screen.
constexpr float verticalFieldOfViewDegrees = 60;

}  // namespace nvvideo

NVVIDEO_API void practiceSetChannels(nvvideo::Channels channels);

// A drone out of range flies on, but neither hears the sticks nor is heard or seen.
NVVIDEO_API void practiceSetInRange(bool inRange);

// Call before the stream is opened: the drone then starts no thread and moves only in practiceStep, which
// makes the callbacks itself. Frames are drawn only when asked for, since they take most of the time.
NVVIDEO_API void practiceUseCallersClock();
NVVIDEO_API void practiceStep(double seconds, bool drawFrames);

NVVIDEO_API void practiceGetPose(nvvideo::Pose* pose);
