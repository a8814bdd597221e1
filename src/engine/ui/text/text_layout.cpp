/*
 * Turns a string into letters, breaks these into lines and gives each visible letter a pen
 * position. Advances and line widths are kept in font sizes, so ShrinkToFit can lower the size and
 * break the lines again without reading the text anew. Size and Place multiply by the font size at
 * the end. Each BreakLines replaces the lines and `brokeWord`, which Fits then judges.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

// All in font sizes.
constexpr float lineHeight = 1.2f;
constexpr float baselineDepth = 0.94f;  // below the line's top; centres capitals and Chinese characters
constexpr float slack = 0.001f;         // a box made to a text's own size must hold it despite rounding

constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float shrinkStep = 0.96f;

// Also true of kana, Hangul and full-width forms, which lie above this bound and may break between
// any two characters in the same way.
bool IsChinese(char32_t character) {
    return character >= U'\u2E80';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U" ,.!?:;)%，。、！？：；）》」』】”’…";
    constexpr std::u32string_view neverLast = U"(（《「『【“‘";
    // A run of spaces stays with the word before it, and the break comes after its last space.
    // This test precedes the lists, so after a space even a closing mark may start a line.
    if (before == U' ') return after != U' ';
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
    return IsChinese(before) || IsChinese(after);
}

// Consumes a colour tag at the front of the text, if there is one, and opens or closes its run.
bool TakeColorTag(std::string_view& text, std::vector<Color>& runs) {
    constexpr std::string_view opening = "<color=";
    constexpr std::string_view closing = "</color>";
    // A closing tag with no open run falls through and is shown as text, as is an opening tag
    // without a valid colour. The text is shortened only when a tag is taken.
    if (text.starts_with(closing) && !runs.empty()) {
        runs.pop_back();
        text.remove_prefix(closing.size());
        return true;
    }
    if (!text.starts_with(opening)) return false;
    const size_t end = text.find('>');
    if (end == text.npos) return false;
    const std::optional<Color> color = Color::FromHex(text.substr(opening.size(), end - opening.size()));
    if (!color) return false;
    runs.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : style(style) {
    ReadLetters(text);
    BreakLines(unlimited);
}

void TextLayout::ReadLetters(std::string_view text) {
    Font& font = Font::Get(style.bold);
    std::vector<Color> runs;
    while (!text.empty()) {
        if (style.colorTags && TakeColorTag(text, runs)) continue;
        const char32_t character = TakeFirstCharacter(text);
        // Drops control characters such as tabs and carriage returns; the line feed stays as a
        // letter, for EndOfLine to find.
        if (character < U' ' && character != U'\n') continue;
        Letter& letter = letters.emplace_back(character, font.Advance(character) + style.letterSpacing);
        // Runs nest: the innermost colour wins, and its closing tag brings back the one around it.
        if (!runs.empty()) letter.color = runs.back();
    }
}

void TextLayout::Wrap(float width) {
    BreakLines(width > 0 ? width / style.size + slack : unlimited);
}

void TextLayout::BreakLines(float maxWidth) {
    lines.clear();
    brokeWord = false;
    // An empty text still gets one empty line, and "a\n" gets two lines. The loop ends because a
    // line takes at least one letter or is followed by a line feed, which is skipped.
    for (size_t first = 0;;) {
        const size_t end = EndOfLine(first, maxWidth);
        AddLine(first, end);
        if (end == letters.size()) return;
        first = letters[end].character == U'\n' ? end + 1 : end;
    }
}

size_t TextLayout::EndOfLine(size_t first, float maxWidth) {
    size_t lastBreak = first;
    // Each advance includes the spacing after its letter, so one spacing is taken off: n letters
    // have n - 1 gaps.
    float width = -style.letterSpacing;
    for (size_t i = first; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == U'\n') return i;
        if (i > first && CanBreakBetween(letters[i - 1].character, character)) lastBreak = i;
        width += letters[i].advance;
        // Spaces may overhang the width, and a line's first letter is accepted however wide it is.
        // With advances of 0.5 and a limit of 2, "ab cd" overflows at "d" and breaks before "c".
        if (width <= maxWidth || character == U' ' || i == first) continue;
        if (lastBreak > first) return lastBreak;
        // A single word is too long, so it is cut here. ShrinkToFit takes this as a reason to try
        // a smaller size.
        brokeWord = true;
        return i;
    }
    return letters.size();
}

void TextLayout::AddLine(size_t first, size_t end) {
    // Spaces at a wrap would push a centred or right-aligned line aside. Those before a line feed
    // or at the end of the text count towards the width. BreakLines goes on from its own untrimmed
    // `end`.
    const bool wrapped = end < letters.size() && letters[end].character != U'\n';
    while (wrapped && end > first && letters[end - 1].character == U' ') --end;
    float width = end > first ? -style.letterSpacing : 0;
    for (size_t i = first; i < end; ++i) width += letters[i].advance;
    lines.push_back({first, end, width});
}

void TextLayout::ShrinkToFit(Vec2 box, float minSize, bool wrap) {
    // A floor above zero makes the loop end, since each step multiplies the size by 0.96.
    minSize = std::max(minSize, 1.0f);
    for (;;) {
        // Needed at each size, as the same box holds more font sizes when the font is smaller.
        if (wrap) Wrap(box.x);
        if (Fits(box) || style.size <= minSize) return;
        style.size = std::max(style.size * shrinkStep, minSize);
    }
}

// One line at size 20 is 24 high but fits a box of 20: less the margins and the slack it needs
// 19.98.
bool TextLayout::Fits(Vec2 box) const {
    // The empty margins above the first line and below the last may stick out.
    const Vec2 needed = Size() - Vec2(slack, lineHeight - 1 + slack) * style.size;
    return !brokeWord && (box.x <= 0 || needed.x <= box.x) && (box.y <= 0 || needed.y <= box.y);
}

Vec2 TextLayout::Size() const {
    if (lines.empty()) return Vec2(0);
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    const float height = lineHeight * (1 + style.lineSpacing * static_cast<float>(lines.size() - 1));
    return Vec2(width, height) * style.size;
}

std::vector<TextLayout::PlacedLetter> TextLayout::Place(Vec2 origin, Vec2 alignment) const {
    std::vector<PlacedLetter> placed;
    placed.reserve(letters.size());
    // The y axis points up: this is the top of the text less the depth of the first baseline. With
    // alignment.y at 1 and size 20, the pen starts 18.8 below the origin.
    Vec2 pen(0, origin.y + Size().y * (1 - alignment.y) - baselineDepth * style.size);
    for (const Line& line : lines) {
        // Each line is aligned by its own width, so short lines are centred or set right on their
        // own.
        pen.x = origin.x - line.width * style.size * alignment.x;
        for (size_t i = line.first; i < line.end; ++i) {
            const Letter& letter = letters[i];
            if (letter.character != U' ') placed.push_back({letter.character, pen, letter.color});
            pen.x += letter.advance * style.size;
        }
        pen.y -= lineHeight * style.lineSpacing * style.size;
    }
    return placed;
}

}  // namespace engine
