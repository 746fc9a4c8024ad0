in vec3 vertex;
in vec3 normal;
in vec2 uv0;
#ifdef TINTED
in vec4 colour;
#endif
in vec4 blendIndices;  // Without a skin, the first is the vertex's seat in a bundle of parts, or else 0.
#ifdef SKINNED
in vec4 blendWeights;
#else
in float uv1;  // The number of the instance.
#endif

uniform float flipY;
uniform mat4 viewProjection;
uniform vec4 uvTransform;  // Scale, then offset.
// 1 for a box whose texture repeats by the metre, whatever its scale. A uniform rather than a variant, since the
// graphics driver keeps the code of every program, and a vertex pays little for it.
uniform float tilesByScale;
// Per bone: three rows of its matrix. Per instance: three rows, then where its box pattern is anchored and the lights
// that reach it.
uniform vec4 placements[192];

out vec3 worldPosition;
out vec3 worldNormal;
out vec2 uv;
#ifdef TINTED
out vec4 tint;  // Left out where every vertex is white: the rasteriser keeps each value it hands on for every triangle.
#endif
flat out float lampSlots;

#include "common.glsl"

mat3x4 Placement(int first) {
    return mat3x4(placements[first], placements[first + 1], placements[first + 2]);
}

void main() {
#ifdef SKINNED
    lampSlots = 4095.0;  // A skin is drawn alone, so it takes the first twelve lights that it is given.
    ivec4 bones = ivec4(blendIndices) * 3;
    vec4 weights = blendWeights / dot(blendWeights, vec4(1));
    mat3x4 rows = Placement(bones.x) * weights.x + Placement(bones.y) * weights.y + Placement(bones.z) * weights.z +
                  Placement(bones.w) * weights.w;
#else
    int first = (int(uv1) + int(blendIndices.x)) * 4;
    mat3x4 rows = Placement(first);
    lampSlots = placements[first + 3].w;
#endif
    mat3 axes = transpose(mat3(rows));
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    worldPosition = vec4(vertex, 1) * rows;
    worldNormal = normalize(axes * (normal / max(squaredScale, 1e-12)));

    uv = uv0;
#ifndef SKINNED
    if (tilesByScale > 0.0) {
        vec3 metres = vertex * sqrt(squaredScale) + placements[first + 3].xyz;
        vec3 right = abs(normal.y) > 0.5 ? vec3(1, 0, 0) : cross(normal, vec3(0, 1, 0));
        uv = vec2(dot(metres, right), dot(metres, cross(normal, right)));
    }
#endif
    uv = uv * uvTransform.xy + uvTransform.zw;
#ifdef TINTED
    tint = vec4(ToLinear(colour.rgb), colour.a);
#endif
    gl_Position = viewProjection * vec4(worldPosition, 1);
    gl_Position.y *= flipY;
}
