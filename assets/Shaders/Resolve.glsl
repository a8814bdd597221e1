#version 310 es
// The average of the four samples under each pixel.
#include "Include/Flat.glsl"

#ifdef FRAGMENT
uniform highp sampler2DMS samples;

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    result = 0.25 * (texelFetch(samples, pixel, 0) + texelFetch(samples, pixel, 1) +
                     texelFetch(samples, pixel, 2) + texelFetch(samples, pixel, 3));
}
#endif
