in vec3 vertex;
uniform float flipY;
out vec2 uv;  // From the top left.

void main() {
    uv = vertex.xy * vec2(0.5, -0.5) + 0.5;
    gl_Position = vec4(vertex.x, vertex.y * flipY, 1, 1);
}
