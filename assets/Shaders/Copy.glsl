// A picture as it is.
#include "Include/Flat.glsl"

#ifdef FRAGMENT
void main() { result = texture(_MainTex, uv); }
#endif
