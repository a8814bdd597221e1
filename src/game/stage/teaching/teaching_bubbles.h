#pragma once

#include <string>

#include "engine/scene/node.h"

// The speech bubbles of a lesson, which grow to the length of their text before they show it. A bubble holds
// its text on "BG/content".
namespace game::bubbles {

void SetText(engine::Node& bubble, const std::string& text);

// The one-line bubble in the middle of the screen, with a "finger" that invites a tap.
void UnfoldSentence(engine::Node& bubble, const std::string& text);

// A tip beside the remote controller, with an "arrow" toward what it describes.
void FoldTip(engine::Node& bubble);
void UnfoldTip(engine::Node& bubble, const std::string& text);

}  // namespace game::bubbles
