#pragma once

#include "engine/model/terrain_map.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// Shows a terrain map with its corner at the object's position. It is neither turned nor scaled.
class TerrainView : public Drawable {
public:
    static void Describe(Type<TerrainView>& type);

    const TerrainMap& Map() const { return *map; }
    int LayerCount() const { return static_cast<int>(layerTextures.size()); }
    const Asset<Texture>& LayerTexture(int index) const { return layerTextures.at(index); }
    /// The share of each layer under a point in the world.
    Vec4 WeightsAt(Vec3 point) const { return map->WeightsAt(point.x - Position().x, point.z - Position().z); }

    Bounds WorldBounds() const override { return {Position(), Position() + map->size}; }
    void Submit(DrawList& list, const Viewpoint& view) const override;

private:
    void BuildMaterial();
    void BuildPatches() const;

    Asset<TerrainMap> map;
    std::vector<Asset<Texture>> layerTextures;
    Material material;
    /// Pieces that are culled and lit one by one, made when first drawn.
    mutable std::vector<std::shared_ptr<Mesh>> patches;
};

}  // namespace engine
