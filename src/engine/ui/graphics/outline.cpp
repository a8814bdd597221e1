#include "engine/ui/graphics/outline.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<Outline> outlineType("Outline");

}  // namespace

void Outline::Load(const Properties& properties) {
    properties.Read("color", color);
    properties.Read("width", width);
    properties.Read("shadow", shadow);
}

std::vector<Vec2> Outline::Offsets(float pixelsPerUnit) const {
    const float step = std::max(1.0f, std::round(width * pixelsPerUnit));
    if (shadow) return {{step, -step}};
    return {{step, -step}, {-step, -step}, {step, step}, {-step, step}};
}

// The copies pile up and show through a fading graphic, so they fade faster than it does.
Color Outline::ColorBehind(const Color& front) const {
    return color.WithAlpha(color.a * front.a * front.a);
}

}  // namespace engine
