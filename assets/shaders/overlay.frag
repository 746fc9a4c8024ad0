in vec2 uv;
in vec4 tint;
out vec4 result;
uniform sampler2D source;

void main() {
    result = texture(source, uv) * tint;
}
