#pragma once

#include <cstdint>
#include <vector>

#include "nvvideo/practice/airframe.h"

namespace nvvideo {

using Bytes = std::vector<std::uint8_t>;

// Returns what the drone puts on the serial line at its `step`th step: flight status every time, the four
// other kinds of packet in turn. A marker comes last as well as first, because the receiver recognises the
// end of a packet only by the next marker.
Bytes WriteTelemetry(const Airframe& airframe, std::int64_t step);

}  // namespace nvvideo
