// Snow over the picture, stronger in its dark or its bright parts.
#include "Include/Flat.glsl"

#ifdef FRAGMENT
uniform sampler2D _NoiseTex;
uniform vec4 noiseFrame;  // scale and offset
uniform vec4 intensity;   // everywhere, in black, in white; the brightness that counts as grey
uniform float monochrome;

void main() {
    vec4 picture = texture(_MainTex, uv);
    vec3 noise = texture(_NoiseTex, uv * noiseFrame.xy + noiseFrame.zw).rgb - 0.5;
    float brightness = dot(picture.rgb, vec3(0.3, 0.59, 0.11));
    float dark = max(1.0 - brightness / intensity.w, 0.0);
    float bright = max((brightness - intensity.w) / (1.0 - intensity.w), 0.0);
    float strength = intensity.x + intensity.y * dark + intensity.z * bright;
    result = vec4(picture.rgb + mix(noise, noise.rrr, monochrome) * strength, picture.a);
}
#endif
