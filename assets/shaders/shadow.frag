in vec3 worldPosition;
in vec3 worldNormal;
in vec2 uv;

#ifdef CUTOUT
uniform sampler2D albedoMap;
#endif

void main() {
#ifdef CUTOUT
    if (texture(albedoMap, uv).a < 0.5) discard;
#endif
}
