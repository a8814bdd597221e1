// A model in its vertex colours.
#include "Include/Model.glsl"

#ifdef FRAGMENT
void main() { result = Finished(shade); }
#endif
