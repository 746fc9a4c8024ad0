#include "lighting.glsl"

uniform sampler2D normalMap;
uniform vec4 uvTransform;
uniform vec4 color;
uniform vec2 finish;
uniform vec3 horizonColor;
uniform float time;

vec2 Slope(vec2 at) {
    return texture(normalMap, at * uvTransform.xy).xy * 2.0 - 1.0;
}

void main() {
    // Two sets of ripples that drift through each other.
    vec2 at = worldPosition.xz;
    vec2 slope = 0.6 * (Slope(at + time * vec2(0.06, 0.035)) + Slope(at.yx * 0.63 - time * vec2(0.02, 0.05)));
    vec3 flatNormal = normalize(worldNormal);
    vec3 normal = normalize(flatNormal - vec3(slope.x, 0, slope.y));
    float mirroring = pow(1.0 - min(abs(dot(normal, normalize(eye - worldPosition))), 1.0), 4.0);
    // Nothing is really mirrored: crests catch more of the light around, which is enough to read as water in the dark.
    float crest = 1.0 - smoothstep(0.0, 0.035, abs(slope.x + slope.y - 0.04));
    vec3 albedo = mix(color.rgb, vec3(0.3), crest * 0.18);
    vec3 light = Shade(Surface(albedo, normal, max(finish.x, 0.15), 0.0), flatNormal) + horizonColor * mirroring;
    result = vec4(mix(fog.rgb, light, Clearness()), mix(color.a, 1.0, mirroring));
}
