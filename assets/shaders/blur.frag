// Pass 0 downsamples, 1 and 2 blur vertically and horizontally, 3 and 4 do the same with fewer taps.
in vec2 uv;
out vec4 result;
uniform sampler2D source;
uniform vec2 texel;
uniform vec4 _Parameter;  // x: texels between taps.

vec4 Pair(vec2 offset) {
    return texture(source, uv + offset) + texture(source, uv - offset);
}

void main() {
#if PASS == 0
    result = 0.25 * (Pair(texel * 0.5) + Pair(texel * vec2(0.5, -0.5)));
#else
    vec2 stride = texel * _Parameter.x * (PASS == 1 || PASS == 3 ? vec2(0, 1) : vec2(1, 0));
#if PASS < 3
    result = 0.27 * texture(source, uv) + 0.215 * Pair(stride) + 0.11 * Pair(stride * 2.0) + 0.04 * Pair(stride * 3.0);
#else
    result = 0.34 * texture(source, uv) + 0.255 * Pair(stride * 1.25) + 0.075 * Pair(stride * 2.6);
#endif
#endif
}
