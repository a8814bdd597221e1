#pragma once

#include <map>
#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/graphics/shape.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

// A text that stands in the world like a model, in its node's x-y plane, to be read looking along z.
//
//     <Text3D text="9" size="1" color="white" align="center" bold="false"/>
//
//     size   the font size, in the units of the node
class Text3D : public Renderer {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }

    Kind GetKind() const override { return Kind::Translucent; }
    Bounds WorldBounds() const override;
    void Draw(RenderPass& pass) override;

    void Load(const Properties& properties) override;

private:
    const Shape& ShapeSeenBy(const Camera& camera);

    std::string text;
    TextStyle style{.size = 1};
    Color color;
    Vec2 alignment{0.5f};

    TextLayout layout;
    std::map<unsigned, Shape> shapes;  // by the font size in pixels
};

}  // namespace engine
