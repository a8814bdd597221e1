/*
 * Registers the CanvasGroup component and sets its fields from a template or an animation.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/assets/properties.h"
#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<CanvasGroup> canvasGroupType("CanvasGroup");

}  // namespace

void CanvasGroup::Load(const Properties& properties) {
    properties.Read("alpha", alpha);
    properties.Read("blocksPointer", blocksPointer);
}

void CanvasGroup::SetAnimated(std::string_view property, const Vec4& value) {
    // Animated values pass through SetAlpha and are clamped to 0..1; other property names are
    // ignored.
    if (property == "alpha") SetAlpha(value.x);
}

}  // namespace engine
