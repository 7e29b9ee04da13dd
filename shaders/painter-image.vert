#version 300 es
// 2D painter: screen-space quads through the painter's orthographic projection.
layout(std140, row_major) uniform VertexConstants {
  mat4 projectionMatrix;
};

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 texPosition;
layout(location = 2) in vec4 vertexColor;

out vec2 uv;
out vec4 color;

void main() {
  uv = texPosition;
  color = vertexColor;
  gl_Position = projectionMatrix * vec4(vertexPosition, 1.0);
}
