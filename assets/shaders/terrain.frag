#include "lighting.glsl"

uniform sampler2D splatMap;
uniform sampler2D layer0;
uniform sampler2D layer1;
uniform sampler2D layer2;
uniform sampler2D layer3;
uniform vec4 repeatsPerMetre;

void main() {
    vec4 weights = texture(splatMap, uv);
    vec2 metres = worldPosition.xz * vec2(1, -1);
    vec3 albedo = texture(layer0, metres * repeatsPerMetre.x).rgb * weights.x +
                  texture(layer1, metres * repeatsPerMetre.y).rgb * weights.y +
                  texture(layer2, metres * repeatsPerMetre.z).rgb * weights.z +
                  texture(layer3, metres * repeatsPerMetre.w).rgb * weights.w;
    float patches = 0.75 + 0.4 * Noise(metres * 0.23);  // Hides the repetition of the layers.
    vec3 normal = normalize(worldNormal);
    WriteOpaque(Shade(Surface(ToLinear(albedo) * patches, normal, 0.9, 0.0), normal));
}
