#pragma once

#include <array>
#include <optional>

#include "engine/render/light.h"
#include "engine/render/pipeline/batcher.h"
#include "engine/render/quality.h"
#include "engine/render/viewpoint.h"

namespace engine {

/// The frame's shadow maps: one for the sun, and a tile each for the nearest spot lights.
class Shadows {
public:
    static constexpr int spotTiles = 3;

    explicit Shadows(Studio& studio) : studio(studio), batcher(studio) { twoSided.doubleSided = true; }

    /// Draws the shadows that matter from `view`, cast by what is on the `casters` layers.
    void Draw(const Viewpoint& view, LayerMask casters, const Quality& quality);

    /// The tile of a light that has a shadow this frame.
    std::optional<int> TileOf(const Light& light) const;
    /// Gives the maps to the program in use.
    void Apply(gpu::Program& program) const;

private:
    void Resize(int resolution);
    void DrawSun(const Light& sun, const Viewpoint& view, LayerMask casters, float distance);
    void ChooseSpots(const Viewpoint& view, float distance);
    void DrawSpots(LayerMask casters);
    void DrawCasters(const Viewpoint& from, LayerMask layers);
    void SimplifyCasters();

    Studio& studio;
    Batcher batcher;
    DrawList list;
    Material solid;     ///< Stands in for every material without holes, so that more casters share a draw call.
    Material twoSided;  ///< The same for those whose faces show from both sides.

    std::optional<gpu::Image> sunMap;
    Mat4 sunMatrix;
    Vec3 sunCenter;
    float sunRadius = 0;  ///< 0 without a shadow.

    std::optional<gpu::Image> spotMap;
    std::vector<const Light*> spots;
    std::array<Mat4, spotTiles> spotMatrices;
};

}  // namespace engine
