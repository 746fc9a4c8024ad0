/*
 * Declares the painter that turns what a Camera sees into a drawn gpu::Image, with its draw list,
 * batcher and lamps kept as members.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/pipeline/lamps.h"

namespace engine {

/// Draws what one camera sees, in linear light.
class ScenePainter {
public:
    // The studio and shadows are held by reference, so both must outlive the painter and the
    // batcher inside it.
    ScenePainter(Studio& studio, const Shadows& shadows) : studio(studio), shadows(shadows), batcher(studio) {}

    void Draw(const Camera& camera, gpu::Image& target);

private:
    void Collect(const Viewpoint& view, LayerMask layers);
    void DrawSky(const Viewpoint& view);
    void DrawBatch(const Batcher::Batch& batch, const Viewpoint& view);
    void SetSurroundings(gpu::Program& program, const Viewpoint& view) const;
    void SetMaterial(gpu::Program& program, const Material& material);

    Studio& studio;
    const Shadows& shadows;
    Batcher batcher;
    DrawList list;
    Lamps lamps;
    std::vector<LampSet> lampsByItem;
    const Light* sun = nullptr;
};

}  // namespace engine
