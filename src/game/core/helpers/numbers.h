#pragma once

#include <stdexcept>
#include <string_view>

namespace game {

// Thrown for a value that cannot be read as the type asked for.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Conversions that give the same answer whatever the device's language. White space around a text is
// allowed; anything else that does not fit throws a ConversionError.

int ParseInt(std::string_view text);
// The point is the decimal separator; commas before it group digits and are skipped.
double ParseNumber(std::string_view text);
// The words True and False, in any letter case.
bool ParseBool(std::string_view text);
// The nearest integer, halves going to the even one.
int RoundToInt(double value);

}  // namespace game
