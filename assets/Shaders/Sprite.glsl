// A tinted picture: sprites, glyphs and video.
#include "Include/Flat.glsl"

#ifdef FRAGMENT
void main() { result = Finished(texture(_MainTex, uv) * shade); }
#endif
