in vec2 uv;
out vec4 result;

uniform mat4 viewToWorld;
uniform vec2 lens;  // Tangents of half the horizontal and vertical fields of view.
uniform vec4 fog;
uniform vec3 horizonColor;
uniform vec3 zenithColor;
uniform vec3 towardSun;
uniform vec3 sunColor;
uniform vec2 skyFeatures;  // Stars and clouds.
uniform float time;

#include "common.glsl"

const float skyDepth = 1000.0;

float Stars(vec3 direction) {
    vec2 at = direction.xz / (1.0 + abs(direction.y)) * 110.0;
    vec2 cell = floor(at);
    float chance = Hash(cell);
    vec2 centre = cell + 0.25 + 0.5 * vec2(Hash(cell + 17.0), fract(chance * 91.0));
    return max(chance - 0.95, 0.0) * 20.0 * (1.0 - smoothstep(0.0, 0.16, distance(at, centre)));
}

float Clouds(vec3 direction) {
    vec2 at = direction.xz / (abs(direction.y) + 0.25) * 1.7 + time * 0.012;
    float density = 0.57 * Noise(at) + 0.29 * Noise(at * 2.3) + 0.14 * Noise(at * 5.9);
    return smoothstep(0.9 - skyFeatures.y, 1.3 - skyFeatures.y, density);
}

void main() {
    vec3 direction = normalize(mat3(viewToWorld) * vec3((uv - 0.5) * vec2(2, -2) * lens, 1));
    float height = max(direction.y, 0.0);
    float offSun = distance(direction, towardSun);
    vec3 halo = sunColor * 0.25 / (1.0 + 90.0 * offSun * offSun);
    vec3 disc = sunColor * 7.0 * (1.0 - smoothstep(0.022, 0.026, offSun));

    vec3 clear = mix(horizonColor, zenithColor, sqrt(height)) + halo * 0.5 + disc + skyFeatures.x * Stars(direction);
    vec3 sky = mix(clear, horizonColor * 0.9 + halo, Clouds(direction) * 0.93);
    float haze = fog.w > 0.0 ? 1.0 - smoothstep(0.0, 0.25, height) : 0.0;
    result = vec4(mix(sky, fog.rgb, haze), skyDepth);
}
