#version 300 es
// 2D painter: filled rectangles and triangles in one colour per vertex.
layout(std140, row_major) uniform VertexConstants {
  mat4 projectionMatrix;
};

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec4 vertexColor;

out vec4 color;

void main() {
  color = vertexColor;
  gl_Position = projectionMatrix * vec4(vertexPosition, 1.0);
}
