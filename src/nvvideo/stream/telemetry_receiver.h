#pragma once

#include "nvvideo/stream/addresses.h"
#include "nvvideo/stream/feed.h"

namespace nvvideo {

// Passes the bytes of a TCP peer or a serial device to `feed`, unchanged, until asked to stop. The source is
// opened again whenever it closes or falls silent.
void ReceiveTelemetry(const std::stop_token& stop, const TelemetryAddress& address, Feed& feed);

}  // namespace nvvideo
