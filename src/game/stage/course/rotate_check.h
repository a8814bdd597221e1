#pragma once

#include "engine/scene/component.h"

namespace game {

// For scenery with a trigger collider, as <RotateCheck/>: whatever enters the trigger turns fully opaque and
// then fades.
class RotateCheck : public engine::Component {
public:
    void OnTriggerStart(engine::Collider& other) override;
};

}  // namespace game
