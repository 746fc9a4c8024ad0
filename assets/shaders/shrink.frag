// Averages a wide footprint, so that small highlights do not flicker in a smaller image.
in vec2 uv;
out vec4 result;
uniform sampler2D source;
uniform vec2 texel;
uniform float threshold;  // Light below this is left out.

vec3 Tap(vec2 offset) {
    return texture(source, uv + offset * texel).rgb;
}

void main() {
    vec3 color = 0.25 * (Tap(vec2(-1, -1)) + Tap(vec2(1, -1)) + Tap(vec2(-1, 1)) + Tap(vec2(1, 1)));
    float brightness = max(max(color.r, color.g), max(color.b, 1e-4));
    result = vec4(color * clamp(brightness - threshold, 0.0, 8.0) / brightness, 1);
}
