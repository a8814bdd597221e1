#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace game {

// Marks one of several choices: the button's "Checkmark" shows, and its label is white instead of blue.
void MarkChoice(const engine::Ref<engine::Node>& button, bool isMarked, std::string_view labelName = "Text");

}  // namespace game
