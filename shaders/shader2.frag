#version 300 es
precision mediump float;

uniform sampler2D tex;

in vec2 uv;
in vec3 normal;
out vec4 fragColor;

void main() {
  vec3 toLight = normalize(vec3(0.3, 1.0, 0.5));
  float len = length(normal);
  // Vertices without a defined normal get plain ambient-plus-half light.
  float diffuse = len > 0.001 ? abs(dot(normal / len, toLight)) : 0.5;
  vec4 base = texture(tex, uv);
  fragColor = vec4(base.rgb * (0.55 + 0.45 * diffuse), base.a);
}
