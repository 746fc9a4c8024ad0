/*
 * Runs a routine from enabling to disabling that shifts the material's texture offset one cell at
 * a time. The index outlives the routine, so enabling again goes on from the last cell.
 */
#include "game/world/animated_tiled_texture.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/type.h"
#include "game/core/tools.h"

void AnimatedTiledTexture::Describe(Type<AnimatedTiledTexture>& type) {
    type.Field("columns", &AnimatedTiledTexture::columns);
    type.Field("rows", &AnimatedTiledTexture::rows);
    type.Field("framesPerSecond", &AnimatedTiledTexture::framesPerSecond);
    type.Field("faceRotation", &AnimatedTiledTexture::faceRotation);
    type.State("index", &AnimatedTiledTexture::index);
    type.AfterRead(&AnimatedTiledTexture::Validate);
}

void AnimatedTiledTexture::Validate() {
    // Both counts are divisors in StepFrames, so neither may be zero.
    if (columns < 1 || rows < 1) throw ContentError("a sheet has at least one column and one row");
}

void AnimatedTiledTexture::OnEnable() {
    mainCamera = Tools::MainCamera();
    Start(StepFrames(Find<MeshView>()->SharedMaterial()));
}

Routine AnimatedTiledTexture::StepFrames(Asset<Material> material) {
    material->tiling = 1.f / Vec2(columns, rows);
    while (true) {
        index = (index + 1) % (columns * rows);
        // In a sheet of 2 by 2, index 3 gives column 1 and row 1, times a tiling of 0.5: offset
        // (0.5, 0.5).
        material->offset = Vec2(index % columns, index / columns) * material->tiling;
        co_await Seconds{framesPerSecond > 0 ? 1 / framesPerSecond : 0};
    }
}

void AnimatedTiledTexture::OnFrame() {
    if (!faceRotation || !mainCamera) return;
    const SceneObject& view = mainCamera->Object();
    // Uses the camera's axes, not its position, so the object's turn depends only on how the
    // camera is turned.
    Object().SetRotation(LookRotation(-view.Up(), -view.Forward()));
}
