#pragma once

#include <algorithm>
#include <string_view>

namespace game {

// The first `count` characters of a UTF-8 text, in which a character may take several bytes.
inline std::string_view FirstCharacters(std::string_view text, int count) {
    const auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    return {text.begin(),
            std::ranges::find_if(text, [&](char byte) { return beginsCharacter(byte) && --count < 0; })};
}

}  // namespace game
