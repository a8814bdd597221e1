#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/graphics/shape.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

// Rasterises characters at the sizes at which they are shown and packs them into shared textures.
class GlyphCache {
public:
    static GlyphCache& Shared();

    // The quads of a text, about a point that lies on a pixel corner, for `density` pixels to a unit. Every
    // glyph pixel then falls on a screen pixel.
    Shape MakeShape(const TextLayout& layout, Vec2 origin, Vec2 alignment, float density);

private:
    struct Glyph {
        std::shared_ptr<Texture> page;  // none for a blank
        Area pixels;                    // from the pen
        Area uvs;
    };

    const Glyph& Find(char32_t character, const TextStyle& style, int quarterPixels, int shift);
    glm::ivec2 Reserve(glm::ivec2 size);
    void StartPage();

    // Only the glyphs of the newest page are listed. An older page lives on while some text still shows it.
    std::shared_ptr<Texture> page;
    std::unordered_map<uint64_t, Glyph> glyphs;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
};

}  // namespace engine
