#version 300 es
precision mediump float;

// The atlas holds coverage in its single channel: it becomes the text's alpha.
uniform sampler2D tex;

in vec2 uv;
in vec4 color;
out vec4 fragColor;

void main() { fragColor = vec4(color.rgb, color.a * texture(tex, uv).r); }
