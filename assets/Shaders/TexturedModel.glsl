// A model whose vertex colours tint a texture.
#include "Include/Model.glsl"

#ifdef FRAGMENT
void main() { result = Finished(texture(_MainTex, uv) * shade); }
#endif
