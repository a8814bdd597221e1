#pragma once

#include <functional>

#include "engine/scene/node.h"

// What the records panel and the rank panel have in common. Each of their copies holds the window "Panel"
// between the dimming "AlphaBG" and the flash "EffectGo". `clear` does not run once the copy is gone, so a
// late effect cannot close the panel's next opening.
namespace game::record_window {

// Clicks, fades the window out, and then runs `clear`.
void Exit(engine::Node& copy, std::function<void()> clear);

// Clicks, saves a picture of the screen with a flash, and runs `clear` when that has faded.
void Share(engine::Node& copy, std::function<void()> clear);

}  // namespace game::record_window
