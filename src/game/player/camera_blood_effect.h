#pragma once

#include "engine/render/material.h"
#include "engine/render/post_pass.h"
#include "game/prelude.h"

/// Blood at the edges of its camera's picture.
class CameraBloodEffect : public Component, public PostPass {
public:
    std::string bloodShader;  ///< Its name; without one nothing is drawn.
    Asset<Texture> bloodTexture, bloodNormalMap;
    float distortion = 1;
    float bloodAmount = 0;  ///< From 0 to 1.

    static void Describe(Type<CameraBloodEffect>& type);

    PostImage Render(PostCanvas& canvas, PostImage source) override;

private:
    Material material;
};
