#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/ui/canvas/area.h"

namespace engine {

class Texture;

// A named picture on a page of an atlas.
class Sprite : public Resource {
public:
    // The sprite "Atlas/name" below "Prefabs/Atlas"; null when there is none.
    static std::shared_ptr<Sprite> Find(std::string_view path);

    // All sprites of the atlas in a folder such as "Prefabs/Atlas/Common/"; none when there is no atlas.
    static const std::vector<std::shared_ptr<Sprite>>& LoadAll(std::string_view folder);

    const std::string& Name() const { return name; }
    bool IsSliced() const { return slice.Total() != Vec2(0); }

    std::string name;
    std::shared_ptr<Texture> texture;
    Area uvs;      // `min` is the picture's bottom left corner
    Vec2 size{0};  // in design units
    Insets slice;  // the border that keeps its size when the sprite is stretched, in design units
    // Of a sprite that is white throughout and whose opacity changes evenly across it: the opacity at its
    // bottom left, bottom right, top right and top left corners. Such a sprite is drawn without its
    // texture, which a software driver takes several times as long to read as to blend a colour.
    std::optional<std::array<float, 4>> fade;

    // Of a fade, the opacity at a point given as a fraction of the sprite's width and height.
    float OpacityAt(Vec2 fraction) const;
};

}  // namespace engine
