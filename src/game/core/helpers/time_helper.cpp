/*
 * Formats a duration, and derives a file name and a tick count from the system's clocks.
 */
#include "game/core/helpers/time_helper.h"

#include <chrono>

#include <fmt/chrono.h>

#include "game/core/helpers/numbers.h"

namespace game {

std::string TimeHelper::FormatTime(float value) {
    // Rounding comes before the split, so that a carry reaches the larger units: 59.999 becomes
    // 6000 hundredths and "00:01:00.00".
    const int hundredths = value < 0 ? 0 : RoundToInt(value * 100);
    const int seconds = hundredths / 100;
    return fmt::format("{:02}:{:02}:{:02}.{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60,
                       hundredths % 100);
}

std::string TimeHelper::GetScreenShotFileName() {
    return fmt::format("{:%Y_%m_%d_%I_%M_%S}.png", fmt::localtime(std::time(nullptr)));
}

std::int32_t TimeHelper::GetCurTicks() {
    const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(uptime).count());
}

}  // namespace game
