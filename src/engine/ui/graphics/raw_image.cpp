/*
 * Draws a texture, or the part of it that `uvs` names, as one rectangle over the whole area it is
 * given.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/assets/properties.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<RawImage> rawImageType("RawImage");

}  // namespace

void RawImage::Load(const Properties& properties) {
    Graphic::Load(properties);
    if (std::string path; properties.Read("texture", path)) texture = Texture::Load(path);
    properties.Read("uvs", uvs);
    properties.Read("opaque", opaque);
}

Vec2 RawImage::NativeSize() const {
    return texture ? Vec2(texture->Width(), texture->Height()) : Vec2(0);
}

Shape RawImage::MakeShape(const Area& area) {
    if (!texture) return {};
    Patch patch{.texture = texture, .opaque = opaque};
    // A rectangle takes its bottom left coordinate first, so left pairs with bottom: the default
    // 0,0,1,1 is passed as (0,1) and (1,0).
    patch.AddRectangle(area, {{uvs.x, uvs.w}, {uvs.z, uvs.y}});
    return {std::move(patch)};
}

}  // namespace engine
