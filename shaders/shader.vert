#version 300 es
// The ants: one instance per ant, its model matrix M and normal matrix N per instance.
layout(std140, row_major) uniform VertexConstants {
  mat4 P;
  mat4 V;
};

layout(location = 0) in vec3 pos;
layout(location = 1) in vec2 tex;
layout(location = 2) in vec3 nor;
layout(location = 3) in mat4 M;
layout(location = 7) in mat4 N;
layout(location = 11) in vec4 tint;

out vec2 uv;
out vec3 normal;
out vec4 color;

void main() {
  uv = tex;
  normal = (N * vec4(nor, 0.0)).xyz;
  color = tint;
  gl_Position = P * V * M * vec4(pos, 1.0);
}
