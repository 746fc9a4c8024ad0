#pragma once

#include "engine/render/camera.h"
#include "engine/render/pipeline/studio.h"
#include "engine/render/post_pass.h"
#include "engine/render/post_volume.h"

namespace engine {

/// Post-processing for one picture, which several cameras may draw into in turn. Effects that depend on a camera are
/// applied right after it; the rest are saved up and applied at once when the picture is developed.
class Darkroom final : private PostCanvas {
public:
    Darkroom(Studio& studio, gpu::Image& picture) : studio(studio), picture(picture) {}

    /// Call when `camera` has drawn into the picture.
    void Process(const Camera& camera);
    /// Call when the last camera is done.
    void Finish();
    /// Draws the finished picture, as sRGB, into the device's current target.
    void Develop();

private:
    PostImage Draw(PostImage source, const Material& material, int pass, int width, int height) override;

    void Occlude(const AmbientOcclusion& settings, const Viewpoint& view);
    void Smear(const MotionBlur& settings, const Viewpoint& view, const Mat4& lastViewProjection);
    void RunPasses(const Camera& camera);
    void SaveUp(const PostProfile& profile);
    gpu::Image& Shrink(const gpu::Image& source, int divisor, float threshold);
    /// The picture as drawn so far, ready to be read.
    const gpu::Image& Resolved();

    Studio& studio;
    gpu::Image& picture;
    const Bloom* bloom = nullptr;
    const gpu::Image* glow = nullptr;
    float saturation = 1;
    float grain = 0;
    float aberration = 0;
    float vignette = 0;
};

}  // namespace engine
