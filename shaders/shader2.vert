#version 300 es
// Every textured mesh of the kitchen: room pieces, furniture, appliances and pizzas.
layout(std140, row_major) uniform VertexConstants {
  mat4 P;
  mat4 V;
  mat4 M;
};

layout(location = 0) in vec3 pos;
layout(location = 1) in vec2 tex;
layout(location = 2) in vec3 nor;

out vec2 uv;
out vec3 normal;

void main() {
  uv = tex;
  // Models are only translated and turned, so the upper 3 x 3 of M carries the normals.
  normal = mat3(M) * nor;
  gl_Position = P * V * M * vec4(pos, 1.0);
}
