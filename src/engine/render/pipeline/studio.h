#pragma once

#include "engine/render/gpu/device.h"
#include "engine/render/material.h"
#include "engine/render/pipeline/bundles.h"
#include "engine/render/pipeline/image_pool.h"
#include "engine/render/pipeline/shader_library.h"
#include "engine/render/pipeline/uploads.h"

namespace engine {

/// The device and everything kept on it, shared by all stages of drawing.
struct Studio {
    Studio(std::uintptr_t nativeWindow, int width, int height) : device(nativeWindow, width, height) {}

    /// Readies a screen shader that reads `source`; set its other inputs and call `device.Cover`.
    gpu::Program& BeginFilter(std::string_view shader, const gpu::Image& source, gpu::Blend blend = gpu::Blend::Replace,
                              std::uint32_t features = 0, int pass = 0);
    /// Draws `source` through a screen shader that needs no other input.
    void Filter(std::string_view shader, const gpu::Image& source, gpu::Image& target,
                gpu::Blend blend = gpu::Blend::Replace);
    /// Gives the program in use a material's own properties.
    void SetProperties(gpu::Program& program, const Material& material, gpu::Sampling sampling);

    gpu::Device device;
    ShaderLibrary shaders;
    Uploads uploads;
    ImagePool images;
    Bundles bundles;
    float time = 0;  ///< Seconds, for water, clouds and grain.
};

/// Takes a colour from sRGB to the linear space in which light is added up.
Vec3 ToLinear(Color color);

}  // namespace engine
