#version 300 es
// Every textured mesh of the kitchen: room pieces, furniture, appliances and pizzas.
// Lit per vertex: on a software renderer every instruction per pixel counts.
layout(std140, row_major) uniform VertexConstants {
  mat4 P;
  mat4 V;
  mat4 M;
};

layout(location = 0) in vec3 pos;
layout(location = 1) in vec2 tex;
layout(location = 2) in vec3 nor;

out vec2 uv;
out float light;

const vec3 kToLight = vec3(0.2638, 0.8793, 0.4397);  // normalize(0.3, 1.0, 0.5)

void main() {
  uv = tex;
  // Models are only translated and turned, so the upper 3 x 3 of M carries the normals.
  vec3 n = mat3(M) * nor;
  float len = length(n);
  // Vertices without a defined normal get half light.
  float diffuse = len > 0.001 ? abs(dot(n / len, kToLight)) : 0.5;
  light = 0.55 + 0.45 * diffuse;
  gl_Position = P * (V * (M * vec4(pos, 1.0)));
}
