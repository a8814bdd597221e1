#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/canvas/area.h"

namespace engine {

class Texture;

struct Corner {
    Vec2 position{0};
    Vec2 uv{0};
    float opacity = 1;  // multiplies the colour's
};

// Corners in order round the edge. A triangle repeats its last one.
using Quad = std::array<Corner, 4>;

// Quads that share a texture and a colour, in the coordinates of their node.
struct Patch {
    std::shared_ptr<Texture> texture;  // none: a plain colour
    std::optional<Color> color;        // instead of the graphic's own, whose alpha still counts
    bool opaque = false;               // the texture hides all that is behind it
    std::vector<Quad> quads;
    Area bounds = Area::Nothing();

    // `uvs.min` is the texture coordinate at `area.min`. An empty area adds nothing.
    void AddRectangle(const Area& area, const Area& uvs);
    // Adds the triangles between the first corner and each pair of neighbours after it.
    void AddFan(std::span<const Corner> corners);
};

// What a graphic looks like. It is kept from frame to frame and made anew only when something changes.
using Shape = std::vector<Patch>;

// Calls `add` with each quad of the fan of triangles about the first corner.
template <class Add>
void SplitIntoQuads(std::span<const Corner> fan, Add&& add) {
    for (size_t i = 1; i + 1 < fan.size(); i += 2) {
        add(Quad{fan[0], fan[i], fan[i + 1], fan[std::min(i + 2, fan.size() - 1)]});
    }
}

}  // namespace engine
