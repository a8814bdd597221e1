/*
 * Keeps a widget's `interactable` flag and the PressFeedback on its node in step.
 */
#include "engine/ui/widgets/control.h"

#include "engine/assets/properties.h"
#include "engine/ui/widgets/press_feedback.h"

namespace engine {

void Control::Load(const Properties& properties) {
    properties.Read("interactable", interactable);
}

void Control::OnAttached() {
    // Not idle, though the value is unchanged: it adds the PressFeedback and applies the flag that
    // Load merely stored.
    SetInteractable(interactable);
}

void Control::SetInteractable(bool value) {
    interactable = value;
    GetNode().GetOrAdd<PressFeedback>()->SetEnabled(interactable);
}

Ref<Node> Control::FindPart(const std::string& path, std::string_view usualName) const {
    return path.empty() ? GetNode().FindDeep(usualName) : GetNode().At(path);
}

}  // namespace engine
