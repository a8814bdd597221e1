// What every vertex stage is given.

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;  // straight alpha
layout(location = 3) in vec4 extra;  // a mesh: normal and glow; a quad: its second texture coordinate

uniform mat4 modelToClip;
uniform vec4 tint;
uniform vec4 textureFrame;  // scale and offset of the main texture

vec2 MainUv() { return texCoord * textureFrame.xy + textureFrame.zw; }

vec4 Premultiplied(vec4 straight) { return vec4(straight.rgb * straight.a, straight.a); }
