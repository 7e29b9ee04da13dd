#version 300 es
precision mediump float;

// lightPos is looked up by the game and never set: the block starts cleared, so it adds
// nothing and the light stays the fixed one of the vertex program.
layout(std140, row_major) uniform FragmentConstants {
  vec4 lightPos;
};

uniform sampler2D tex;

in vec2 uv;
in vec4 color;
out vec4 fragColor;

void main() { fragColor = texture(tex, uv) * color + vec4(lightPos.xyz, 0.0); }
