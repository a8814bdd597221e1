// A plain colour. Large veils are common, and without a GPU reading even a white texture is dear.
#include "Include/Flat.glsl"

#ifdef FRAGMENT
void main() { result = Finished(shade); }
#endif
