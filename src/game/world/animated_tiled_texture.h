#pragma once

#include "game/prelude.h"

/// Steps its mesh's shared material through the cells of a sprite sheet.
class AnimatedTiledTexture : public Component {
public:
    int columns = 2;
    int rows = 2;
    float framesPerSecond = 10;
    bool faceRotation = false;  ///< Keep the object's +y towards the main camera.

    static void Describe(Type<AnimatedTiledTexture>& type);

private:
    void Validate();
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { StopRoutines(); }
    Routine StepFrames(Asset<Material> material);

    Ref<Camera> mainCamera;
    int index = 0;
};
