// A tinted picture: sprites, glyphs and video.
#include "Include/Flat.glsl"

#ifdef FRAGMENT
// Stays with the larger mipmap until it would shimmer, as the smaller one would be blurred by stretching.
const float sharpening = -0.4;

void main() { result = Finished(texture(_MainTex, uv, sharpening) * shade); }
#endif
