/*
 * Turns text into numbers and booleans by exact rules, and rounds doubles to int. The parsers trim
 * the text first, and the two for numbers then drop a plus sign and let ReadWhole demand that
 * every remaining character is used. The error messages quote the text as it came in, before
 * trimming.
 */
#include "game/core/helpers/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "game/core/helpers/string_helper.h"

namespace game {
namespace {

// from_chars takes no plus sign.
std::string_view WithoutPlus(std::string_view text) {
    // "+-5" keeps its plus and so fails; without that test it would be read as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <class Number>
bool ReadWhole(std::string_view text, Number& number) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Comparing the end refuses "12abc", of which from_chars would accept the first two digits.
    return error == std::errc() && end == last;
}

std::string WithoutGroupSeparators(std::string_view text) {
    const size_t integerEnd = std::min(text.find_first_of(".eE"), text.size());
    std::string plain;
    for (const char letter : text.substr(0, integerEnd)) {
        // A comma goes only if a digit was kept before it: "1,234.5" becomes "1234.5", while ",5"
        // keeps its comma and fails.
        const bool followsDigit = !plain.empty() && plain.back() >= '0' && plain.back() <= '9';
        if (letter != ',' || !followsDigit) plain += letter;
    }
    return plain.append(text.substr(integerEnd));
}

}  // namespace

int ParseInt(std::string_view text) {
    int number = 0;
    if (ReadWhole(WithoutPlus(StringHelper::Trim(text)), number)) return number;
    throw ConversionError(fmt::format("\"{}\" is not a 32-bit integer", text));
}

double ParseNumber(std::string_view text) {
    double number = 0;
    const std::string plain = WithoutGroupSeparators(WithoutPlus(StringHelper::Trim(text)));
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (ReadWhole(plain, number) && std::isfinite(number)) return number;
    throw ConversionError(fmt::format("\"{}\" is not a number", text));
}

bool ParseBool(std::string_view text) {
    const std::string_view word = StringHelper::Trim(text);
    if (StringHelper::EqualsIgnoringCase(word, "true")) return true;
    if (StringHelper::EqualsIgnoringCase(word, "false")) return false;
    throw ConversionError(fmt::format("\"{}\" is neither True nor False", text));
}

int RoundToInt(double value) {
    const double rounded = std::nearbyint(value);
    // The range is tested before the cast, which is undefined for values outside int. NaN fails
    // both comparisons and throws as well.
    if (rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()) {
        return static_cast<int>(rounded);
    }
    throw ConversionError(fmt::format("{} does not fit a 32-bit integer", value));
}

}  // namespace game
