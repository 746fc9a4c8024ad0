#pragma once

#include <vector>

#include "engine/model/mesh.h"
#include "engine/render/vertex.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace engine {

class Texture;
struct Bundle;
struct Material;

/// Some triangles with one material.
struct DrawItem {
    const Mesh* mesh = nullptr;  ///< Null for the list's own quads, which are in world space.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    const Material* material = nullptr;
    const Texture* albedo = nullptr;  ///< Stands in for the material's.
    std::uint32_t placement = 0;      ///< From AddPlacement, or from AddBone for the first bone of a skin.
    Bounds bounds;
    Layer layer;
    /// What the triangles are part of, for drawing them with those of other owners. Empty for the list's own quads.
    Entity::Handle owner;
    std::uint32_t part = 0;          ///< Which of the owner's.
    const Bundle* bundle = nullptr;  ///< Where the triangles are kept with others, if they are, in this list.
    std::uint32_t seat = 0;          ///< Their place in the bundle.
    bool castsShadows = true;        ///< Whether their owner does.
};

/// A rectangle in the world, described as it is seen from the front.
struct Quad {
    Vec3 topLeft;
    Vec3 across;
    Vec3 down;
    Vec2 uvTopLeft;
    Vec2 uvBottomRight{1};
    Color color;
};

/// What there is to draw from one viewpoint. It is refilled for each and keeps its memory.
struct DrawList {
    /// Numbers that the vertex shader takes for each instance and for each bone.
    static constexpr int placementRows = 4;
    static constexpr int boneRows = 3;

    /// Empties the list. Placement 0 is always there, and leaves things where they are.
    void Clear();

    /// `anchor` shifts the pattern on a mesh that tiles by scale, in metres along its own axes.
    std::uint32_t AddPlacement(const Mat4& toWorld, Vec3 anchor = {});
    std::uint32_t AddBone(const Mat4& toWorld);
    /// Adds to `item`, which must be the latest to get quads.
    void AddQuad(const Quad& quad, DrawItem& item);

    std::vector<DrawItem> items;
    std::vector<Vec4> placements;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
