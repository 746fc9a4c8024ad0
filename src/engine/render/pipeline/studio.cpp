/*
 * Holds the steps that drawing stages share: screen filters, a material's own properties and
 * colour conversion. Filter must choose its target and let BeginFilter ready the program before it
 * covers the image.
 */
#include "engine/render/pipeline/studio.h"

namespace engine {

gpu::Program& Studio::BeginFilter(std::string_view shader, const gpu::Image& source, gpu::Blend blend,
                                  std::uint32_t features, int pass) {
    gpu::Program& program = shaders.Find("screen", shader, features, pass);
    device.Use(program, {.blend = blend});
    device.Bind("source", source, gpu::Sampling::Clamp);
    // The size of one source pixel in texture coordinates: 200 by 100 gives 0.005 and 0.01.
    program.Set("texel", 1.f / Vec2(source.Width(), source.Height()));
    return program;
}

void Studio::Filter(std::string_view shader, const gpu::Image& source, gpu::Image& target, gpu::Blend blend) {
    device.DrawInto(target);
    BeginFilter(shader, source, blend);
    device.Cover();
}

void Studio::SetProperties(gpu::Program& program, const Material& material, gpu::Sampling sampling) {
    for (const auto& [name, value] : material.values) program.Set(name, value);
    for (const auto& [name, texture] : material.textures) {
        device.Bind(name, uploads.LimitedImageOf(texture.Get()), sampling);
    }
}

Vec3 ToLinear(Color color) {
    // 0.04 takes the straight part and gives about 0.0031; 0.5 takes the curve and gives about
    // 0.214.
    const auto channel = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

}  // namespace engine
