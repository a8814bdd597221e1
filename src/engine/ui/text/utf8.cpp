/*
 * Decodes UTF-8 from the front of a view. The two counting functions repeat TakeFirstCharacter,
 * which removes at least one byte a call, so their loops end on malformed text too.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace engine {

char32_t TakeFirstCharacter(std::string_view& text) {
    constexpr char32_t replacement = U'\uFFFD';
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);

    // The leading ones give the sequence's length: none for ASCII, one for a stray continuation
    // byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text and starts the next character: E4 41
        // gives U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeFirstCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) TakeFirstCharacter(text);
    return count;
}

}  // namespace engine
