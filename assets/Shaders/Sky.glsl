// Unlit colours at the far end of the depth range, so that only the pixels nothing else took are shaded.

#ifdef VERTEX
#include "Include/Corner.glsl"

out vec3 shade;

void main() {
    shade = color.rgb * tint.rgb;
    gl_Position = (modelToClip * vec4(position, 1.0)).xyww;
    gl_Position.z *= 0.9999999;
}
#endif

#ifdef FRAGMENT
in vec3 shade;
out vec4 result;

void main() { result = vec4(shade, 1.0); }
#endif
