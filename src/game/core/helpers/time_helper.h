#pragma once

#include <cstdint>
#include <string>

namespace game {

// Times as the HUD and the result panels show them, and two readings of the device's own clocks.
class TimeHelper {
public:
    // Seconds as "hh:mm:ss.cc". A negative time counts as zero.
    static std::string FormatTime(float value);
    // The local date and time, on the 12-hour clock, as the name of a PNG file.
    static std::string GetScreenShotFileName();
    // Milliseconds since the device started; wraps around after 24.9 days.
    static std::int32_t GetCurTicks();
};

}  // namespace game
