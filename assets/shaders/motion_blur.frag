// Smears the picture along the camera's movement. Alpha says how much of the smear to show.
in vec2 uv;
out vec4 result;
uniform sampler2D source;
uniform vec2 texel;
uniform vec2 lens;
uniform mat4 viewToLastClip;
uniform float shutter;  // The part of a frame for which the shutter is open.

#include "common.glsl"

const int taps = 5;
const float longestSmear = 0.04;

void main() {
    vec3 position = vec3((uv - 0.5) * vec2(2, -2) * lens, 1) * texture(source, uv).a;
    vec4 last = viewToLastClip * vec4(position, 1);
    vec2 smear = (uv - (last.xy / max(last.w, 1e-3) * vec2(0.5, -0.5) + 0.5)) * shutter;
    smear *= min(1.0, longestSmear / max(length(smear), 1e-6));
    float start = Dither(gl_FragCoord.xy);
    vec3 sum = vec3(0);
    for (int i = 0; i < taps; ++i) sum += texture(source, uv + smear * ((float(i) + start) / float(taps) - 0.5)).rgb;
    result = vec4(sum / float(taps), smoothstep(2.0, 8.0, length(smear / texel)));
}
