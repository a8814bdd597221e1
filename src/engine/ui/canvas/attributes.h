#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/canvas/area.h"

// The forms of template attributes that several UI components share. Like Properties::Read, each sets its
// field only when the attribute is present, and says whether it was.
namespace engine {

class Properties;
class Sprite;

bool ReadInsets(const Properties& properties, std::string_view name, Insets& insets);

// A point of a rectangle, from 0,0 at the bottom left to 1,1: "center", "left", "right", "top", "bottom",
// "top-left" and the like, or two numbers.
bool ReadSpot(const Properties& properties, std::string_view name, Vec2& spot);

// A spot, or a span between two: "fill", "fill-x", "fill-y", "fill-top" (the whole top edge), "fill-bottom",
// "fill-left", "fill-right", or four numbers.
bool ReadAnchors(const Properties& properties, std::string_view name, Area& anchors);

// "Atlas/name"; the empty text is no sprite.
bool ReadSprite(const Properties& properties, std::string_view name, std::shared_ptr<Sprite>& sprite);

}  // namespace engine
