/*
 * Hands attributes and keyframe values on to the material. A track's value comes as four numbers,
 * of which alpha and floats take the first and textureOffset the first two; an unknown property is
 * ignored.
 */
#include "engine/render/material_renderer.h"

namespace engine {

void MaterialRenderer::Load(const Properties& properties) {
    Renderer::Load(properties);
    material.Load(properties);
}

void MaterialRenderer::SetAnimated(std::string_view property, const Vec4& value) {
    if (property == "color") {
        material.color = Color::FromVector(value);
    } else if (property == "alpha") {
        material.color.a = value.x;
    } else if (property == "textureOffset") {
        material.textureOffset = value;
    } else if (material.floats.contains(property)) {
        material.SetFloat(property, value.x);
    }
}

}  // namespace engine
