#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

struct TextStyle {
    float size = 24;          // the font size, in the units of the text's node
    float lineSpacing = 1;    // times the usual distance between lines
    float letterSpacing = 0;  // extra room between characters, in font sizes
    bool bold = false;
    bool italic = false;
    bool colorTags = true;  // whether <color=#rrggbbaa> and </color> are obeyed or shown

    bool operator==(const TextStyle&) const = default;
};

// A text broken into lines, with a place for every character. Lines break at "\n" and, to stay within a
// width, between words or Chinese characters. Needs no GL.
class TextLayout {
public:
    struct Letter {
        char32_t character = 0;
        float advance = 0;           // in font sizes
        std::optional<Color> color;  // set inside a colour run
    };

    struct Line {
        size_t first = 0;  // the letters from `first` up to, and not with, `end`
        size_t end = 0;
        float width = 0;  // in font sizes
    };

    struct PlacedLetter {
        char32_t character;
        Vec2 pen;  // on the baseline
        std::optional<Color> color;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style);

    void Wrap(float width);

    // Lowers the font size, not below `minSize`, until the text fits a box with no word broken. A side of the
    // box that is zero sets no limit.
    void ShrinkToFit(Vec2 box, float minSize, bool wrap);

    const TextStyle& Style() const { return style; }
    size_t LineCount() const { return lines.size(); }
    Vec2 Size() const;

    // The visible letters, with the text's point `alignment` (0,0 bottom left; 1,1 top right) at `origin`.
    std::vector<PlacedLetter> Place(Vec2 origin, Vec2 alignment) const;

private:
    void ReadLetters(std::string_view text);
    void BreakLines(float maxWidth);
    size_t EndOfLine(size_t first, float maxWidth);
    void AddLine(size_t first, size_t end);
    bool Fits(Vec2 box) const;

    TextStyle style;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    bool brokeWord = false;
};

}  // namespace engine
