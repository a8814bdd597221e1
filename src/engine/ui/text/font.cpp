/*
 * Finds characters in two FreeType faces and draws them as coverage bitmaps. Find picks the face,
 * Latin first, and remembers the glyph's index and advance for Has, Advance and Rasterise.
 * Rasterise loads the outline in font units and transforms it inside the face's own glyph slot
 * before rendering, so calls on one Font must not overlap.
 */
#include "engine/ui/text/font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "engine/assets/resources.h"

namespace engine {
namespace {

constexpr float subunitsPerPixel = 64;  // FreeType's 26.6 fixed point
constexpr FT_Fixed fixedOne = 0x10000;
// x gains a fifth of y: a point 20 pixels above the baseline moves 4 to the right.
constexpr FT_Matrix italicShear{fixedOne, fixedOne / 5, 0, fixedOne};
constexpr float boldWidening = 0.03f;  // in font sizes; the Chinese face has no bold cut of its own

FT_Pos ToSubunits(float pixels) {
    return std::lround(pixels * subunitsPerPixel);
}

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& source = slot.bitmap;
    GlyphBitmap bitmap{.size = {source.width, source.rows}, .corner = {slot.bitmap_left, slot.bitmap_top}};
    bitmap.coverage.reserve(size_t{source.width} * source.rows);
    for (ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
        // Rows start `pitch` bytes apart, which may be more than the width, so they are copied one
        // by one.
        const unsigned char* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + source.width);
    }
    return bitmap;
}

}  // namespace

struct Font::Faces {
    Faces() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    }
    Faces(const Faces&) = delete;
    // Closes the faces opened from this library as well.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face Open(const char* name) const {
        const std::string path = Resources::Folder() / "Fonts" / name;
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            throw std::runtime_error("cannot read the font " + path);
        }
        return face;
    }

    FT_Library library = nullptr;
    FT_Face latin = nullptr;
    FT_Face chinese = nullptr;
};

Font& Font::Get(bool bold) {
    // Both weights are opened on the first call, whichever is asked for.
    static Font regularFont(false);
    static Font boldFont(true);
    return bold ? boldFont : regularFont;
}

Font::Font(bool bold) : bold(bold), faces(std::make_unique<Faces>()) {
    faces->latin = faces->Open(bold ? "Play-Bold.ttf" : "Play-Regular.ttf");
    faces->chinese = faces->Open("wqy-microhei.ttc");
}

// Defined here because unique_ptr needs the complete type of Faces to delete it.
Font::~Font() = default;

bool Font::Has(char32_t character) {
    // Index 0 is a face's missing glyph, which Find leaves only when both faces lack the
    // character.
    return Find(character).index != 0;
}

float Font::Advance(char32_t character) {
    return Find(character).advance;
}

const Font::Glyph& Font::Find(char32_t character) {
    const auto [entry, isNew] = glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    glyph.chinese = FT_Get_Char_Index(faces->latin, character) == 0;
    FT_Face face = glyph.chinese ? faces->chinese : faces->latin;
    glyph.index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    // An advance of 1024 in a face of 2048 units to the em is 0.5.
    glyph.advance = static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
    return glyph;
}

GlyphBitmap Font::Rasterise(char32_t character, float sizePixels, float shiftPixels, bool italic) {
    const Glyph& glyph = Find(character);
    FT_Face face = glyph.chinese ? faces->chinese : faces->latin;
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0) return {};

    // Scaled here, because a face may insist on whole pixel sizes when asked to scale itself.
    FT_Outline* outline = &face->glyph->outline;
    // Takes font units to subunits in 16.16 fixed point: at 20 pixels and 2048 units to the em,
    // 1024 units become 640 subunits, or 10 pixels.
    const FT_Fixed scale = FT_DivFix(ToSubunits(sizePixels), face->units_per_EM);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(outline, &toPixels);
    // Follows the scaling because its strength is in subunits: 0.6 pixels at a size of 20.
    if (bold && glyph.chinese) FT_Outline_Embolden(outline, ToSubunits(sizePixels * boldWidening));
    if (italic) FT_Outline_Transform(outline, &italicShear);
    FT_Outline_Translate(outline, ToSubunits(shiftPixels), 0);

    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    return CopyBitmap(*face->glyph);
}

}  // namespace engine
