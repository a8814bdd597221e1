// The vertex stage of models. Faces are flat, so light is worked out here, once for each corner. The
// fragment stage gets the lit `shade` and `uv`, and ends with `Finished`.

#ifdef VERTEX
#include "Include/Corner.glsl"

uniform mat3 normalToWorld;
uniform vec4 towardSun;
uniform vec4 sunLight;
uniform vec4 skyLight;
uniform vec4 groundLight;
uniform float lit;
uniform vec4 fogRamp;  // fog = depth * x + y

out vec4 shade;
out vec2 uv;
out float fog;

void main() {
    vec3 normal = normalToWorld * extra.xyz;
    normal *= inversesqrt(max(dot(normal, normal), 1e-30));
    vec3 light = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) +
                 sunLight.rgb * max(dot(normal, towardSun.xyz), 0.0);
    float glow = extra.w * lit;

    shade = Premultiplied(color * tint);
    shade.rgb *= mix(vec3(1.0), light, lit - glow);
    uv = MainUv();
    gl_Position = modelToClip * vec4(position, 1.0);
    fog = (gl_Position.w * fogRamp.x + fogRamp.y) * (1.0 - 0.4 * glow);  // lamps shine through haze
}
#endif

#ifdef FRAGMENT
in vec4 shade;
in vec2 uv;
in float fog;
out vec4 result;

uniform sampler2D _MainTex;
uniform vec4 fogColor;
uniform float covering;  // 0 for an additive material, which hides nothing and fades out in fog

vec4 Finished(vec4 surface) {
    float alpha = surface.a * covering;
    return vec4(mix(surface.rgb, fogColor.rgb * alpha, clamp(fog, 0.0, 1.0)), alpha);
}
#endif
