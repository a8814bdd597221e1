#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

// Shows a whole texture, such as the video or what a camera drew. Without one it shows nothing.
//
//     <RawImage texture="Textures/grid" uvs="0,0,1,1" opaque="false"/>
//
//     uvs      the left, top, right and bottom of the part that is shown
//     opaque   "true" for a picture that has no transparency, which then draws faster
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { Change(texture, std::move(value)); }

    Vec2 NativeSize() const override;
    void Load(const Properties& properties) override;

private:
    Shape MakeShape(const Area& area) override;

    std::shared_ptr<Texture> texture;
    Vec4 uvs{0, 0, 1, 1};
    bool opaque = false;
};

}  // namespace engine
