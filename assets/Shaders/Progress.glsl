// A dial that empties clockwise from twelve as `_Progress` falls from 1 to 0.
#include "Include/Model.glsl"

#ifdef FRAGMENT
uniform float _Progress;

const float emptyOpacity = 0.18;

void main() {
    float turn = 0.5 + atan(uv.x - 0.5, uv.y - 0.5) / 6.2831853;
    result = Finished(shade * (turn <= _Progress ? 1.0 : emptyOpacity));
}
#endif
