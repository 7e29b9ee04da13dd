#version 300 es
// The ants: one instance per ant, its model matrix M and normal matrix N per instance.
// Lit per vertex: the ants are small on screen, and the renderer is the CPU.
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
out vec4 color;

const vec3 kToLight = vec3(0.2638, 0.8793, 0.4397);  // normalize(0.3, 1.0, 0.5)

void main() {
  uv = tex;
  vec3 n = (N * vec4(nor, 0.0)).xyz;
  float len = length(n);
  float diffuse = len > 0.0 ? abs(dot(n / len, kToLight)) : 0.5;
  color = vec4(tint.rgb * (0.45 + 0.55 * diffuse), tint.a);
  // Three matrix-vector products, not a matrix product per vertex.
  gl_Position = P * (V * (M * vec4(pos, 1.0)));
}
