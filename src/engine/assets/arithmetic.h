#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Works out a number of a content file, such as "-(3 * 40 + gap) / 2"; words are numbers of the theme.
// Nothing when the text is malformed or the result is not finite.
std::optional<float> EvaluateArithmetic(std::string_view text);

}  // namespace engine
