/*
 * Reads the settings common to all graphics and keeps the last shape, which ShapeFor makes anew
 * only when there is none for the view's area.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/assets/properties.h"
#include "engine/render/material.h"

namespace engine {

void Graphic::Load(const Properties& properties) {
    properties.Read("color", color);
    properties.Read("additive", additive);
    // An absent property leaves the default that the kind of graphic was constructed with.
    if (properties.Has("blocksPointer")) blocksPointer = properties.Get<bool>("blocksPointer");
}

void Graphic::OnAttached() {
    GetNode().GetOrAdd<Rect>();
}

void Graphic::SetAnimated(std::string_view property, const Vec4& value) {
    if (property == "color") color = Color::FromVector(value);
    if (property == "alpha") color.a = value.x;
}

Blend Graphic::GetBlend() const {
    return additive ? Blend::Additive : Blend::Transparent;
}

const Shape& Graphic::ShapeFor(View& view) {
    // Runs first because it may alter the view.
    Prepare(view);
    if (shapeArea != view.area) {
        shape = MakeShape(view.area);
        shapeArea = view.area;
    }
    return shape;
}

}  // namespace engine
