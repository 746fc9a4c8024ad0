#pragma once

#include "engine/render/material.h"
#include "engine/render/post_pass.h"
#include "game/prelude.h"

/// Blurs the picture of the camera on its object while it is enabled.
class Blur : public Component, public PostPass {
public:
    enum class BlurMode { StandardGaussian, SgxGaussian };

    BlurMode Mode = BlurMode::StandardGaussian;
    int Downsample = 1;  ///< How many times the picture is halved first.
    int BlurIterations = 1;
    float BlurSize = 3;

    Blur();
    static void Describe(Type<Blur>& type);

    PostImage Render(PostCanvas& canvas, PostImage source) override;

private:
    Material material;
};
