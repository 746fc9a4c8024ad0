in vec3 vertex;  // Pixels from the bottom left.
in vec2 uv0;
in vec4 colour;
uniform float flipY;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;

void main() {
    vec2 place = vertex.xy / screenSize;
#ifdef BACKDROP
    uv = vec2(place.x, 1.0 - place.y);
#else
    uv = uv0;
#endif
    tint = colour;
    gl_Position = vec4((place * 2.0 - 1.0) * vec2(1, flipY), 0, 1);
}
