#pragma once

// The drone link as its users see it. Two libraries export these functions: practice/ simulates a drone,
// stream/ talks to a real one. Nobody links against them; the game and the host bind them by name.

#include <cstdint>

#define NVVIDEO_API extern "C" __attribute__((visibility("default")))

namespace nvvideo {

// A frame is RGBA, one byte each, with the top row first.
constexpr int frameWidth = 720;
constexpr int frameHeight = 400;
constexpr int frameBytes = frameWidth * frameHeight * 4;

// Called on a thread of the library. The bytes are valid only during the call.
using DataCallback = void (*)(const std::uint8_t* data, std::int32_t size);

}  // namespace nvvideo

// For the game, in the order of a run. Telemetry flows from open to close, frames from start to stop, and
// no callback follows the last function.
NVVIDEO_API void initVideoLib_Android();
NVVIDEO_API void setVideoCallback_Android(nvvideo::DataCallback onFrame);
NVVIDEO_API void setSerialCallback_Android(nvvideo::DataCallback onSerialBytes);
NVVIDEO_API void openVideoStream_Android();
NVVIDEO_API void startVideo_Android();
NVVIDEO_API void stopVideo_Android();
NVVIDEO_API void closeVideoStream_Android();
NVVIDEO_API void unInitVideoLib_Android();

// For the host. The telemetry link is enabled to begin with, and mends itself for as long as it is.
NVVIDEO_API void nvvideoEnableLink(bool enabled);
NVVIDEO_API bool nvvideoIsLinked();
NVVIDEO_API bool nvvideoIsVideoStalled();
