#pragma once

#include "engine/render/overlay.h"
#include "engine/render/pipeline/darkroom.h"
#include "engine/render/pipeline/scene_painter.h"

namespace engine {

/// Draws the scene and the overlay into the window.
class Pipeline {
public:
    /// Throws DisplayError when OpenGL is not to be had.
    Pipeline(std::uintptr_t nativeWindow, glm::ivec2 size);

    /// Throws ContentError for a shader that cannot be used.
    void Draw(glm::ivec2 windowSize, const Quality& quality, float time);
    /// What Draw has just drawn.
    Bitmap Read();
    /// Shows it, and returns the number of draw calls since the last time.
    int Present();

private:
    void Configure(glm::ivec2 windowSize, const Quality& quality);
    void DrawShadows(const Quality& quality);
    void DrawWatchedTextures();
    void DrawScreen(const Quality& quality);
    const gpu::Image* BlurredBackdrop(Darkroom& darkroom);
    void DrawOverlay(const gpu::Image* backdrop);

    Studio studio;
    Shadows shadows{studio};
    ScenePainter painter{studio, shadows};
    gpu::Geometry overlayGeometry;
    glm::ivec2 size;
};

}  // namespace engine
