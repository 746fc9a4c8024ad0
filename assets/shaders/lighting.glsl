in vec3 worldPosition;
in vec3 worldNormal;
in vec2 uv;
#ifdef TINTED
in vec4 tint;
#else
const vec4 tint = vec4(1);
#endif
flat in float lampSlots;  // One bit for each of the lights below that reaches this copy.
out vec4 result;

uniform vec3 eye;
uniform vec3 eyeForward;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec4 fog;  // Colour and density.

uniform vec3 towardSun;
uniform vec3 sunColor;
uniform mat4 sunShadowMatrix;
uniform vec4 sunShadowArea;   // Centre and radius, which is 0 without shadows.
uniform vec2 sunShadowTexel;  // In the map and in metres.
uniform sampler2DShadow sunShadowMap;

// Per light: position and 1 / range squared; colour and cone offset; direction times cone scale, and shadow tile.
// Those with shadows come first.
uniform vec4 lights[72];
uniform vec2 lightCounts;  // With shadows, and in all.
uniform vec4 spotShadowMatrices[12];
uniform vec2 spotShadowTexel;
uniform sampler2DShadow spotShadowMap;

#include "common.glsl"

struct Surface {
    vec3 albedo;
    vec3 normal;
    float roughness;
    float metallic;
};

float SoftShadow(sampler2DShadow map, vec3 at, vec2 texel) {
    vec3 a = vec3(texel * vec2(0.9, 0.4), 0);
    vec3 b = vec3(texel * vec2(-0.4, 0.9), 0);
    return 0.25 * (textureLod(map, at + a, 0.0) + textureLod(map, at - a, 0.0) + textureLod(map, at + b, 0.0) +
                   textureLod(map, at - b, 0.0));
}

// Diffuse plus a GGX highlight, scaled so that a white light of intensity 1 shows a surface in its own colour.
vec3 Reflected(Surface surface, vec3 toLight, vec3 toEye) {
    vec3 halfway = normalize(toLight + toEye);
    float alpha = surface.roughness * surface.roughness;
    float alignment = max(dot(surface.normal, halfway), 0.0);
    float spread = alignment * alignment * (alpha * alpha - 1.0) + 1.0001;
    float grazing = dot(toLight, halfway);
    float highlight = alpha * alpha / (spread * spread * max(grazing * grazing, 0.1) * (alpha * 4.0 + 2.0));
    vec3 specular = mix(vec3(0.04), surface.albedo, surface.metallic);
    vec3 diffuse = surface.albedo * (1.0 - 0.85 * surface.metallic);
    return (diffuse + specular * highlight) * max(dot(surface.normal, toLight), 0.0);
}

vec3 LampLight(int index, Surface surface, vec3 toEye) {
    vec4 place = lights[index * 3];
    vec4 color = lights[index * 3 + 1];
    vec3 offset = place.xyz - worldPosition;
    float squaredDistance = max(dot(offset, offset), 1e-6);
    vec3 toLight = offset * inversesqrt(squaredDistance);
    float reach = squaredDistance * place.w;
    float edge = max(1.0 - reach * reach, 0.0);
    float cone = clamp(color.w - dot(lights[index * 3 + 2].xyz, toLight), 0.0, 1.0);
    return color.rgb * (edge * edge * cone * cone / (1.0 + 16.0 * reach)) * Reflected(surface, toLight, toEye);
}

// Looking the shadow up a little off the surface keeps a surface from shadowing itself.
float LampShadow(int index, vec3 flatNormal) {
    int first = int(lights[index * 3 + 2].w) * 4;
    mat4 matrix = mat4(spotShadowMatrices[first], spotShadowMatrices[first + 1], spotShadowMatrices[first + 2],
                       spotShadowMatrices[first + 3]);
    vec3 offset = lights[index * 3].xyz - worldPosition;
    vec3 lift = (flatNormal * length(offset) * 4.0 + offset * 2.0) * spotShadowTexel.y;
    vec4 at = matrix * vec4(worldPosition + lift, 1);
    return SoftShadow(spotShadowMap, at.xyz / at.w, spotShadowTexel);
}

float SunShadow(vec3 flatNormal) {
    vec3 lift = (flatNormal * 1.6 + towardSun * 0.6) * sunShadowTexel.y;
    vec3 at = (sunShadowMatrix * vec4(worldPosition + lift, 1)).xyz;
    float fade = smoothstep(0.85, 1.0, distance(worldPosition, sunShadowArea.xyz) / sunShadowArea.w);
    return mix(SoftShadow(sunShadowMap, at, sunShadowTexel.xx), 1.0, fade);
}

vec3 Shade(Surface surface, vec3 flatNormal) {
    vec3 toEye = normalize(eye - worldPosition);
    vec3 light = surface.albedo * mix(groundLight, skyLight, surface.normal.y * 0.5 + 0.5);
#ifdef SUN
    vec3 sun = sunColor * Reflected(surface, towardSun, toEye);
    light += sunShadowArea.w > 0.0 ? sun * SunShadow(flatNormal) : sun;
#endif
    int shadowed = int(lightCounts.x);
    int slots = int(lampSlots);
    // A copy stops at the last of its own lights, so that it pays little for the others in its draw.
    for (int i = 0; i < int(lightCounts.y) && (slots >> i) != 0; ++i) {
        if ((slots >> i & 1) == 0) continue;
        vec3 lamp = LampLight(i, surface, toEye);
        light += i < shadowed ? lamp * LampShadow(i, flatNormal) : lamp;
    }
    return min(light, 64.0);
}

// How much of a surface shows through the fog.
float Clearness() {
    float thickness = distance(worldPosition, eye) * fog.w;
    return exp(-thickness * thickness);
}

// Opaque pixels keep their depth in alpha, for ambient occlusion and motion blur.
void WriteOpaque(vec3 color) {
    result = vec4(mix(fog.rgb, color, Clearness()), dot(worldPosition - eye, eyeForward));
}
