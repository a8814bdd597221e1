/*
 * Turns a laid-out text into textured patches, with one rectangle for each visible character.
 * MakeShape snaps pen positions to the pixel grid, Find returns a cached glyph or rasterises it,
 * and Reserve packs new bitmaps in rows on the current page. A full page is replaced and the cache
 * emptied, while shapes made earlier still hold the old texture.
 */
#include "engine/ui/text/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gpu/texture.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr int pagePixels = 1024;
constexpr int gapPixels = 2;          // keeps a glyph's transparent rim clear of its neighbours
constexpr float largestPixels = 256;  // beyond this, text is magnified
constexpr float smallPixels = 20;     // below this, a fraction of a pixel between letters shows
constexpr int shiftsPerPixel = 4;

// Light text on a dark ground looks thinner than it is, most of all where a stroke misses the pixel grid.
void Strengthen(std::vector<uint8_t>& coverage) {
    // Built once. Both ends stay put while the middle rises: 128 becomes 152.
    static const auto curve = [] {
        constexpr float gamma = 0.75f;
        std::array<uint8_t, 256> table{};
        for (size_t i = 0; i < table.size(); ++i) {
            table[i] = static_cast<uint8_t>(std::lround(255 * std::pow(static_cast<float>(i) / 255, gamma)));
        }
        return table;
    }();
    for (uint8_t& value : coverage) value = curve[value];
}

}  // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

Shape GlyphCache::MakeShape(const TextLayout& layout, Vec2 origin, Vec2 alignment, float density) {
    const TextStyle& style = layout.Style();
    const bool hasSize = style.size > 0 && density > 0;
    if (!hasSize) return {};
    density = std::min(density, largestPixels / style.size);
    const float sizePixels = style.size * density;
    // Rounding to quarters lets nearby scales share glyphs: 12.3 pixels gives 49, drawn at 12.25.
    const int quarterPixels = std::max(1, static_cast<int>(std::lround(sizePixels * 4)));
    const float shifts = sizePixels < smallPixels ? shiftsPerPixel : 1;

    Shape shape;
    for (const auto& [character, pen, color] : layout.Place(origin, alignment)) {
        // Small text snaps to quarters of a pixel, larger text to whole ones: 10.3 becomes 10.25,
        // which is pixel 10 and shift 1.
        const float x = std::round(pen.x * density * shifts) / shifts;
        const Vec2 pixel(std::floor(x), std::round(pen.y * density));
        // This reference holds only until the next Find, which may start a page and clear the map.
        const Glyph& glyph =
            Find(character, style, quarterPixels, static_cast<int>((x - pixel.x) * shiftsPerPixel));
        if (!glyph.page) continue;
        if (shape.empty() || shape.back().texture != glyph.page || shape.back().color != color) {
            shape.push_back({.texture = glyph.page, .color = color});
        }
        shape.back().AddRectangle(
            {(pixel + glyph.pixels.min) / density, (pixel + glyph.pixels.max) / density}, glyph.uvs);
    }
    return shape;
}

const GlyphCache::Glyph& GlyphCache::Find(char32_t character, const TextStyle& style, int quarterPixels,
                                          int shift) {
    // Italic takes bit 0, bold bit 1, the shift bits 2 and 3, so it must stay below 4, and the
    // size those above.
    const unsigned variant = quarterPixels << 4 | shift << 2 | style.bold << 1 | int{style.italic};
    const uint64_t key = uint64_t{variant} << 32 | character;
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    GlyphBitmap bitmap = Font::Get(style.bold)
                             .Rasterise(character, static_cast<float>(quarterPixels) / 4,
                                        static_cast<float>(shift) / shiftsPerPixel, style.italic);
    // Stores an entry without a page, so a blank such as a space is not rasterised again while the
    // cache lasts.
    if (bitmap.coverage.empty()) return glyphs[key];

    Strengthen(bitmap.coverage);
    // Must come before the page is written or the glyph stored, since it may replace the page and
    // clear the map.
    const glm::ivec2 at = Reserve(bitmap.size);
    page->SetPixels(at.x, at.y, bitmap.size.x, bitmap.size.y, bitmap.coverage);

    // Half a pixel of rim lets the edges fade out when the text is turned or scaled.
    const Vec2 rim(0.5f);
    const Vec2 size(bitmap.size);
    const Vec2 bottomLeft(bitmap.corner.x, bitmap.corner.y - bitmap.size.y);
    const Area texels = Area{Vec2(at), Vec2(at) + size}.Grown(rim);
    // The bitmap's top row comes first in the texture, so the glyph's bottom has the larger v.
    return glyphs[key] = {page,
                          Area{bottomLeft, bottomLeft + size}.Grown(rim),
                          {texels.At({0, 1}) / float{pagePixels}, texels.At({1, 0}) / float{pagePixels}}};
}

glm::ivec2 GlyphCache::Reserve(glm::ivec2 size) {
    size += gapPixels;
    if (cursor.x + size.x > pagePixels) {
        cursor = {gapPixels, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    // Checked after the change of row, which may have moved the cursor too far down for this
    // glyph.
    if (!page || cursor.y + size.y > pagePixels) StartPage();
    const glm::ivec2 at = cursor;
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return at;
}

void GlyphCache::StartPage() {
    page = std::make_shared<Texture>(pagePixels, pagePixels, Texture::Format::Coverage);
    glyphs.clear();
    cursor = glm::ivec2(gapPixels);
    shelfHeight = 0;
}

}  // namespace engine
