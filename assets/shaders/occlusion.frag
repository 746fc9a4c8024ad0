// How open each point of the scene is to the light around it: 1 in the open, less in corners.
in vec2 uv;
out vec4 result;
uniform sampler2D source;
uniform vec2 texel;
uniform vec2 lens;
uniform vec2 occlusion;  // Intensity, and radius in metres.

#include "common.glsl"

const int pairs = 3;

float DepthAt(vec2 at) {
    return texelFetch(source, ivec2(at / texel), 0).a;
}

// On a flat surface 1 / depth is linear across the screen, so two opposite taps average to the centre's value.
// In a crease they lie nearer.
void main() {
    vec2 centre = (floor(uv / texel - 0.25) + 0.5) * texel;
    vec2 room = min(centre, 1.0 - centre) - 0.5 * texel;
    float depth = DepthAt(centre);
    vec2 reach = min(occlusion.y * 0.5 / (depth * lens.y), 0.08) * vec2(lens.y / lens.x, 1);
    float turn = Dither(gl_FragCoord.xy);
    float closed = 0.0;
    for (int i = 0; i < pairs; ++i) {
        float angle = (float(i) + turn) * 3.14159 / float(pairs);
        float extent = 0.2 + 0.8 * fract(turn * 3.0 + float(i) * 0.38);
        vec2 offset = round(clamp(vec2(cos(angle), sin(angle)) * reach * extent, -room, room) / texel) * texel;
        float rise = (depth - 2.0 / (1.0 / DepthAt(centre + offset) + 1.0 / DepthAt(centre - offset))) / occlusion.y;
        closed += clamp((rise - depth * 0.004) * 2.5 / extent, 0.0, 1.0) * (1.0 - smoothstep(0.6, 1.2, rise));
    }
    result = vec4(vec3(max(1.0 - occlusion.x * closed / float(pairs), 0.0)), 1);
}
