#version 300 es
precision mediump float;

uniform sampler2D tex;

in vec2 uv;
in float light;
out vec4 fragColor;

void main() {
  vec4 base = texture(tex, uv);
  fragColor = vec4(base.rgb * light, base.a);
}
