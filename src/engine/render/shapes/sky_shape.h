#pragma once

#include "engine/render/shapes/geometry.h"

namespace engine {

class Properties;

// The inside of a sphere of radius 1, shaded from the horizon to the zenith, with a sun, stars and clouds.
//
//   <Sky zenith="#2a66c8" horizon="#cfe6f5" ground="(horizon)" middle="(between the two)"
//        sun="azimuth,elevation" sunColor="#fff6dc" sunSize="2.5" stars="0"
//        clouds="0" cloudColor="#ffffff" seed="1"/>
//
// Angles are in degrees, the azimuth clockwise from +z. Give the fog the colour of the horizon.
Geometry BuildSky(const Properties& element);

}  // namespace engine
