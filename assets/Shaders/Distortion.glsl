// The wobble of a weak video signal: bands of the picture slip sideways.
#include "Include/Flat.glsl"

#ifdef FRAGMENT
uniform sampler2D _NoiseTex;
uniform float seconds;
uniform float moveSpeed;
uniform float moveForce;  // the furthest slip, as a part of the width

void main() {
    vec2 slip = texture(_NoiseTex, uv * vec2(0.01, 0.35) + fract(seconds * moveSpeed * 0.2)).xy * 2.0 - 1.0;
    result = texture(_MainTex, uv + slip * vec2(moveForce, moveForce * 0.25));
}
#endif
