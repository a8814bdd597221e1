#pragma once

#include "engine/scene/event.h"
#include "engine/ui/widgets/control.h"

namespace engine {

// Reports clicks on its node and the node's descendants. Its PressFeedback stays when it is destroyed.
//
//     <Button/>
class Button : public Control {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Event<> clicked;
};

}  // namespace engine
