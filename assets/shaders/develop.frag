// Turns the light of the scene into the picture on the screen.
in vec2 uv;
out vec4 result;
uniform sampler2D source;
uniform sampler2D bloomMap;
uniform float exposure;
uniform float bloom;
uniform float aberration;
uniform float saturation;
uniform float vignette;
uniform float grain;
uniform float time;

#include "common.glsl"

// Leaves dark tones as they are, since most of the game is played in them, and rolls bright ones off toward white.
vec3 ToneMap(vec3 light) {
    vec3 curved = light * (1.0 + 1.2 * light);
    return curved / (1.0 + 0.6 * light + 1.2 * light * light);
}

void main() {
    vec2 fromCentre = uv - 0.5;
    float offCentre = dot(fromCentre, fromCentre);
    vec3 light = texture(source, uv).rgb;
#ifdef ABERRATION
    vec2 fringe = fromCentre * offCentre * aberration * 0.05;
    light.r = texture(source, uv - fringe).r;
    light.b = texture(source, uv + fringe).b;
#endif
#ifdef BLOOM
    light += texture(bloomMap, uv).rgb * bloom;
#endif
    float open = max(1.0 - offCentre * vignette * vignette * 9.0, 0.0);
    vec3 color = ToneMap(max(light, 0.0) * exposure) * open * open;
    color = ToSrgb(clamp(mix(vec3(Luminance(color)), color, saturation), 0.0, 1.0));
    float speck = Hash(gl_FragCoord.xy + fract(time * 7.31) * 613.0) - 0.5;
    color += speck * grain * 0.25 * (0.2 + Luminance(color)) + (Dither(gl_FragCoord.xy) - 0.5) / 255.0;
    result = vec4(color, 1);
}
