// Textures hold sRGB; light is added up in linear space. The curve is a close and much cheaper fit.
vec3 ToLinear(vec3 c) {
    return c * (c * (c * 0.305306 + 0.682171) + 0.012523);
}

vec3 ToSrgb(vec3 c) {
    vec3 root = sqrt(c);
    vec3 fourthRoot = sqrt(root);
    return min(12.92 * c, max(0.662003 * root + 0.684122 * fourthRoot - 0.323584 * sqrt(fourthRoot) - 0.022541 * c, 0.04));
}

float Luminance(vec3 c) {
    return dot(c, vec3(0.2126, 0.7152, 0.0722));
}

float Hash(vec2 p) {
    vec3 q = fract(p.xyx * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

float Noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 t = smoothstep(0.0, 1.0, p - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x), mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), t.x), t.y);
}

// A value in [0, 1) that differs as much as it can between neighbouring pixels.
float Dither(vec2 pixel) {
    return fract(52.982919 * fract(dot(pixel, vec2(0.06711056, 0.00583715))));
}
