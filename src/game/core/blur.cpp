/*
 * Shrinks the source picture once, then runs a vertical and a horizontal blur pass over it for
 * each iteration, feeding every result into the next draw. The result keeps the reduced size.
 */
#include "game/core/blur.h"

#include "engine/scene/type.h"

namespace {

/// The passes of the shader. The cheaper pair of blurs follows the standard one.
enum Pass { downsample, blurVertical, blurHorizontal };
constexpr int sgxPassOffset = 2;
constexpr int maxDownsample = 8;

}  // namespace

void Blur::Describe(Type<Blur>& type) {
    type.Field("Mode", &Blur::Mode);
    type.Field("Downsample", &Blur::Downsample);
    type.Field("BlurIterations", &Blur::BlurIterations);
    type.Field("BlurSize", &Blur::BlurSize);
}

Blur::Blur() {
    material.shader = "blur";
}

PostImage Blur::Render(PostCanvas& canvas, PostImage source) {
    const int halvings = std::clamp(Downsample, 0, maxDownsample);
    // Halving can reach 0 on a small picture, so each side is kept at 1 or more.
    const int width = std::max(source.width >> halvings, 1);
    const int height = std::max(source.height >> halvings, 1);
    const int offset = Mode == BlurMode::SgxGaussian ? sgxPassOffset : 0;
    // The spread shrinks with the picture: a BlurSize of 3 and one halving give 1.5, then 2.5 in
    // the second iteration.
    const float firstSpread = std::ldexp(BlurSize, -halvings);

    PostImage image = canvas.Draw(source, material, downsample, width, height);
    for (int i = 0; i < BlurIterations; ++i) {
        const float spread = firstSpread + static_cast<float>(i);
        material.SetVector("_Parameter", {spread, -spread, 0, 0});
        image = canvas.Draw(image, material, blurVertical + offset, width, height);
        image = canvas.Draw(image, material, blurHorizontal + offset, width, height);
    }
    return image;
}
