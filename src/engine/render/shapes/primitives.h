#pragma once

#include <optional>

#include "engine/render/shapes/geometry.h"

namespace engine {

class Properties;

// The unpainted geometry of a `<Box>`, `<Sphere>` or other basic shape (see shape_builder.h), or nothing
// when the element is not one of them.
std::optional<Geometry> BuildPrimitive(const Properties& element);

}  // namespace engine
