#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The coverage of one character at one size, one byte to a pixel, the top row first.
struct GlyphBitmap {
    glm::ivec2 size{0};
    glm::ivec2 corner{0};  // from the pen to the bitmap's top left, y up
    std::vector<uint8_t> coverage;
};

// One weight of the game's typeface: a Latin face, and a Chinese one for whatever that lacks. Outlines are
// never hinted, so a text has the same shape and the same line breaks at every scale. Needs no GL.
class Font {
public:
    static Font& Get(bool bold);
    ~Font();

    // Whether either face can draw the character.
    bool Has(char32_t character);

    // How far the character moves the pen, in font sizes.
    float Advance(char32_t character);

    // `shiftPixels` moves the outline to the right by a fraction of a pixel, to keep small text evenly
    // spaced.
    GlyphBitmap Rasterise(char32_t character, float sizePixels, float shiftPixels, bool italic);

private:
    struct Faces;
    struct Glyph {
        bool chinese = false;
        unsigned index = 0;
        float advance = 0;
    };

    explicit Font(bool bold);
    const Glyph& Find(char32_t character);

    bool bold;
    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine
