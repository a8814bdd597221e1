/*
 * Passes a pointer click on as `clicked`, unless the control is not interactable.
 */
#include "engine/ui/widgets/button.h"

#include "engine/scene/component_types.h"

namespace engine {
namespace {

const ComponentType<Button> buttonType("Button");

}  // namespace

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) clicked.Raise();
}

}  // namespace engine
