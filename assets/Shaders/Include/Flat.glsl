// The vertex stage of flat art and image effects. The fragment stage gets `shade`, `uv` and `uv2`.

#ifdef VERTEX
#include "Include/Corner.glsl"

out vec4 shade;
out vec2 uv;
out vec2 uv2;

void main() {
    shade = Premultiplied(color * tint);
    uv = MainUv();
    uv2 = extra.xy;
    gl_Position = modelToClip * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec4 shade;
in vec2 uv;
in vec2 uv2;
out vec4 result;

uniform sampler2D _MainTex;
uniform float covering;  // 0 for an additive material, which hides nothing behind it

vec4 Finished(vec4 surface) { return vec4(surface.rgb, surface.a * covering); }
#endif
