/*
 * Parses a colour by taking one channel at a time off the front of the text, with nullopt for a
 * wrong length or a character that is not a hex digit.
 */
#include "engine/math/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    // "#f80" gives 15/15, 8/15 and 0, the same as "#ff8800"; alpha stays 1.
    const float full = digits == 1 ? 15.0f : 255.0f;
    Vec4 channels{1};
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        const char* end = text.data() + digits;
        if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
        channels[channel] = static_cast<float>(value) / full;
    }
    return FromVector(channels);
}

}  // namespace engine
