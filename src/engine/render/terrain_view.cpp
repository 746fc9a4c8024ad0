/*
 * Draws a terrain map as a grid of meshes that share one material and one placement. BuildMaterial
 * loads the textures and fills the material once the fields are read. The first Submit cuts the
 * map into patches, which later calls reuse, so a map that changes afterwards keeps its old shape
 * on screen.
 */
#include "engine/render/terrain_view.h"

#include "engine/render/draw_list.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr int patchesPerSide = 6;

}  // namespace

void TerrainView::Describe(Type<TerrainView>& type) {
    type.Extends<Drawable>();
    type.Field("map", &TerrainView::map);
    type.AfterRead(&TerrainView::BuildMaterial);
}

void TerrainView::BuildMaterial() {
    // Checked first, because everything below reads the map.
    if (!map) throw ContentError("there is no map");
    layerTextures.clear();
    for (const TerrainMap::Layer& layer : map->layers) layerTextures.push_back(Load<Texture>(layer.texture));

    Vec4 repeatsPerMetre;
    for (int i = 0; i < int{TerrainMap::maxLayers}; ++i) {
        // Slots beyond the last layer repeat it, so that each slot has a texture. With two layers,
        // slot 0 takes layer 0 and all later slots take layer 1.
        const int layer = std::min(i, LayerCount() - 1);
        material.SetTexture("layer" + std::to_string(i), layerTextures[layer]);
        // A tile of 4 metres gives 0.25 repeats per metre.
        repeatsPerMetre[i] = 1 / map->layers[layer].tileSize;
    }
    material.shader = "terrain";
    material.SetVector("repeatsPerMetre", repeatsPerMetre);
    material.SetTexture("splatMap", std::make_shared<Texture>(map->Splat()));
}

void TerrainView::BuildPatches() const {
    const glm::ivec2 cells(map->Columns() - 1, map->Rows() - 1);
    // Rounds up, so that no more than six patches cover a side. 100 cells give patches of 17,
    // starting at 0, 17, 34, 51, 68 and 85.
    const glm::ivec2 patch = (cells + patchesPerSide - 1) / patchesPerSide;
    for (int row = 0; row < cells.y; row += patch.y) {
        for (int column = 0; column < cells.x; column += patch.x) {
            // The last patch takes what is left: 15 cells in that example.
            const glm::ivec2 size = glm::min(patch, cells - glm::ivec2(column, row));
            patches.push_back(std::make_shared<Mesh>(map->Triangles(column, row, size.x, size.y)));
        }
    }
}

void TerrainView::Submit(DrawList& list, const Viewpoint& view) const {
    if (patches.empty()) BuildPatches();
    const Mat4 toWorld = glm::translate(Mat4(1), Position());
    const std::uint32_t placement = list.AddPlacement(toWorld);
    for (const std::shared_ptr<Mesh>& patch : patches) {
        const Bounds bounds = patch->bounds.Transformed(toWorld);
        if (!view.frustum.Touches(bounds)) continue;
        list.items.push_back({.mesh = patch.get(),
                              .indexCount = static_cast<std::uint32_t>(patch->indices.size()),
                              .material = &material,
                              .placement = placement,
                              .bounds = bounds,
                              .layer = Object().GetLayer()});
    }
}

}  // namespace engine
