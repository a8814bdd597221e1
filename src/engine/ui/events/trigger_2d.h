#pragma once

#include <vector>

#include "engine/scene/component_types.h"
#include "engine/scene/event.h"
#include "engine/ui/canvas/rect.h"

namespace engine {

// Tells, each physics step, which other triggers have begun or ceased to overlap its node's rectangle,
// however that is turned. Only a trigger that somebody listens to does any work.
//
//     <Trigger2D/>
class Trigger2D : public Component {
public:
    bool Overlaps(const Trigger2D& other) const;

    void OnAttached() override { GetNode().GetOrAdd<Rect>(); }
    void OnShown() override;
    void OnHidden() override;
    void OnPhysicsStep() override;

    Event<Trigger2D&> entered;
    Event<Trigger2D&> left;  // not for one that was destroyed

private:
    Uncopied<std::vector<Ref<Trigger2D>>> touching;
};

}  // namespace engine
