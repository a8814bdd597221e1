#pragma once

#include "engine/ui/events/pointer_handler.h"

namespace engine {

// A widget that the player operates. All kinds read `interactable`: with "false" it only shows its state.
class Control : public PointerHandler {
public:
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    bool TakesPresses() const override { return interactable; }

    void Load(const Properties& properties) override;
    void OnAttached() override;

protected:
    // The node at the path that an attribute gave; without one, the descendant of the usual name, if any.
    Ref<Node> FindPart(const std::string& path, std::string_view usualName) const;

private:
    bool interactable = true;
};

}  // namespace engine
