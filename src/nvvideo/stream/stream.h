#pragma once

// What the library for a real drone exports besides the functions of every drone link.

#include "nvvideo/nvvideo.h"

namespace nvvideo {

// Told why a source is down, once for each outage, on a thread of the library. The text never repeats an
// address, which may hold a password.
using ProblemCallback = void (*)(const char* text);

}  // namespace nvvideo

// Call before the stream is opened. Returns null, or one line on what is wrong with an address.
//   video      rtsp://[USER:PASSWORD@]HOST[:PORT]/PATH, udp://[HOST]:PORT or a file
//   telemetry  tcp://HOST:PORT or /PATH/OF/DEVICE[:BAUD]
NVVIDEO_API const char* streamSetSources(const char* video, const char* telemetry,
                                         nvvideo::ProblemCallback onProblem);
