#pragma once

#include "engine/render/shapes/geometry.h"

namespace engine {

class Properties;

// Applies the attributes that every shape has (see ShapeBuilder), apart from those that place it.
void FinishShape(const Properties& element, Geometry& geometry);

// Lays one repeat of the texture on each side of the shape.
void StretchTexture(Geometry& geometry);

// Changes the corners that have a colour already.
void Brighten(Geometry::Face& face, float factor);

}  // namespace engine
