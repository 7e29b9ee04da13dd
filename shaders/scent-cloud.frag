#version 300 es
// The same default precision as the vertex stage: WebGL links only matching declarations.
precision highp float;

in vec4 color;
out vec4 fragColor;

void main() { fragColor = color; }
