#version 300 es
// The scent cloud: one small cube per cell, moved to the cell's centre, in the cell's colour.
// The mesh holds the cube's +x, +y and +z faces; each cube mirrors them onto its sides that
// face the camera, so only visible faces are filled.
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
  vec3 eye = -(transpose(mat3(V)) * V[3].xyz);  // V is a rotation and a translation
  vec3 toward = vec3(greaterThanEqual(eye - centre, vec3(0.0))) * 2.0 - 1.0;
  color = vec4(tint.rgb * shade, tint.a);
  gl_Position = P * (V * vec4(centre + pos * toward, 1.0));
}
