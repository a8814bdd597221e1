#pragma once

#include <string_view>

namespace engine {

// Removes the first character from a text that is not empty and returns it. A malformed byte gives U+FFFD.
char32_t TakeFirstCharacter(std::string_view& text);

// The first `count` characters of a text, or all of it when it is shorter.
std::string_view FirstCharacters(std::string_view text, size_t count);

size_t CountCharacters(std::string_view text);

}  // namespace engine
