#version 300 es
precision mediump float;

// lightPos is looked up by the game and never set: the block starts cleared, so it stays zero
// and the light comes from the fixed direction below.
layout(std140, row_major) uniform FragmentConstants {
  vec4 lightPos;
};

uniform sampler2D tex;

in vec2 uv;
in vec3 normal;
in vec4 color;
out vec4 fragColor;

void main() {
  vec3 toLight = normalize(vec3(0.3, 1.0, 0.5) + lightPos.xyz);
  float diffuse = abs(dot(normalize(normal), toLight));
  vec4 base = texture(tex, uv) * color;
  fragColor = vec4(base.rgb * (0.45 + 0.55 * diffuse), base.a);
}
