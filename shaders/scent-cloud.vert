#version 300 es
// The scent cloud: one small cube per cell, moved to the cell's centre, in the cell's colour.
precision highp float;

layout(std140, row_major) uniform VertexConstants {
  mat4 P;
  mat4 V;
};

layout(location = 0) in vec3 pos;
layout(location = 1) in float shade;
layout(location = 2) in vec3 centre;
layout(location = 3) in vec4 tint;

out vec4 color;

void main() {
  color = vec4(tint.rgb * shade, tint.a);
  gl_Position = P * (V * vec4(centre + pos, 1.0));
}
