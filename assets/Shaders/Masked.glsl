// A tinted picture, shown only where the sprite of a mask is opaque.
#include "Include/Flat.glsl"

#ifdef FRAGMENT
uniform sampler2D _MaskTex;

void main() { result = Finished(texture(_MainTex, uv) * shade * texture(_MaskTex, uv2).a); }
#endif
