// Blood that creeps in from the edges of the screen as _BloodAmount goes from 0 to 1.
in vec2 uv;
out vec4 result;
uniform sampler2D source;
uniform sampler2D _BloodTex;
uniform sampler2D _BloodBump;
uniform float _Distortion;
uniform float _BloodAmount;

#include "common.glsl"

void main() {
    vec4 blood = texture(_BloodTex, uv);
    float amount = sqrt(clamp(_BloodAmount, 0.0, 1.0));  // So that a single light hit shows.
    float edge = smoothstep(0.55 - 0.5 * amount, 0.9 - 0.4 * amount, length(uv - 0.5));
    float cover = blood.a * edge * min(amount * 3.0, 1.0);
    vec2 bend = (texture(_BloodBump, uv).xy * 2.0 - 1.0) * _Distortion * cover * 0.04;
    vec4 behind = texture(source, uv + bend);
    // A little light of its own keeps the blood visible in the dark.
    vec3 stained = ToLinear(blood.rgb) * (Luminance(behind.rgb) * 2.0 + 0.25);
    result = vec4(mix(behind.rgb, stained, cover), behind.a);
}
