#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// Triangles in memory. For the corners a, b, c of each, Cross(b - a, c - a) points out of its front.
struct Mesh : std::enable_shared_from_this<Mesh> {
    /// A run of indices that is drawn with one material.
    struct Submesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::string material;  ///< Its name in the model; empty for none.
    };

    struct Bone {
        std::string path;  ///< From the node that carries the mesh, such as "../Hips/Spine".
        Mat4 meshToBone;   ///< In the pose in which the skin was bound.
        float reach = 0;   ///< How far from the bone its farthest vertex lies, in the bone's units.
    };

    /// The bones that move one vertex.
    struct Influence {
        std::array<std::uint8_t, 4> bones{};
        Vec4 weights;
    };

    static constexpr std::size_t maxBones = 64;

    /// Takes "models/chest.glb#Lid", or a model's name alone for its first mesh, or a built-in shape: "box", "sphere"
    /// and "cylinder" (along y) fill a cube of 1 m around the origin; "quad" is 1 m square and faces -z.
    static std::shared_ptr<Mesh> Load(const std::string& name);

    /// Sets `bounds` and the bones' reach from the vertices.
    void Measure();

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;  ///< From the texture's top left.
    std::vector<std::uint32_t> indices;
    std::vector<Submesh> submeshes;
    Bounds bounds;
    std::vector<Bone> bones;            ///< Empty without a skin.
    std::vector<Influence> influences;  ///< One a vertex, with a skin.
    bool tilesByScale = false;          ///< Textures repeat once a metre however it is scaled, as walls need.
};

}  // namespace engine
