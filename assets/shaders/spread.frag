// Enlarges an image smoothly.
in vec2 uv;
out vec4 result;
uniform sampler2D source;
uniform vec2 texel;

vec3 Tap(vec2 offset) {
    return texture(source, uv + offset * texel).rgb;
}

void main() {
    result = vec4(0.25 * (Tap(vec2(-0.9, -0.4)) + Tap(vec2(0.4, -0.9)) + Tap(vec2(-0.4, 0.9)) + Tap(vec2(0.9, 0.4))), 1);
}
