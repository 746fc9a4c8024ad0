#include "lighting.glsl"

uniform sampler2D albedoMap;
uniform sampler2D normalMap;
uniform sampler2D emissionMap;
uniform vec4 color;
uniform vec3 emission;
uniform vec2 finish;  // Roughness and metallic.
// 1 where both faces show. A uniform rather than a variant: the graphics driver keeps every program's code, and this
// costs a pixel one comparison.
uniform float doubleSided;

// Meshes carry no tangents: the directions of u and v come from how they change across the screen.
vec3 Bumped(vec3 normal) {
    vec3 acrossY = cross(dFdy(worldPosition), normal);
    vec3 acrossX = cross(normal, dFdx(worldPosition));
    float handedness = sign(dot(dFdx(worldPosition), acrossY));
    vec3 alongU = acrossY * dFdx(uv.x) + acrossX * dFdy(uv.x);
    vec3 alongV = acrossY * dFdx(uv.y) + acrossX * dFdy(uv.y);
    float scale = handedness * inversesqrt(max(max(dot(alongU, alongU), dot(alongV, alongV)), 1e-30));
    // The map keeps two directions of each normal, since it is a unit vector that faces out of the surface.
    vec3 bump = vec3(texture(normalMap, uv).xy * 2.0 - 1.0, 0);
    bump.z = sqrt(max(1.0 - dot(bump.xy, bump.xy), 0.0));
    return normalize((alongU * bump.x - alongV * bump.y) * scale + normal * bump.z);
}

void main() {
    vec4 texel = texture(albedoMap, uv);
    vec4 base = vec4(ToLinear(texel.rgb), texel.a) * color * tint;

#ifdef UNLIT
    vec3 light = base.rgb;
#else
    vec3 flatNormal = normalize(worldNormal);
    if (doubleSided > 0.0) flatNormal = faceforward(flatNormal, worldPosition - eye, flatNormal);
#ifdef NORMAL_MAP
    vec3 normal = Bumped(flatNormal);
#else
    vec3 normal = flatNormal;
#endif
    vec3 light = Shade(Surface(base.rgb, normal, max(finish.x, 0.1), finish.y), flatNormal);
#endif

#ifdef EMISSION_MAP
    light += emission * ToLinear(texture(emissionMap, uv).rgb);
#else
    light += emission;
#endif

#ifdef CUTOUT
    if (base.a < 0.5) discard;
#endif
#ifdef ADDITIVE
    result = vec4(light * Clearness(), min(base.a, 1.0));
#else
#ifdef TRANSPARENT
    result = vec4(mix(fog.rgb, light, Clearness()), min(base.a, 1.0));
#else
    WriteOpaque(light);
#endif
#endif
}
