#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <OgrePrerequisites.h>

#include "engine/render/vertex.h"

namespace engine::gpu {

/// The most copies of a geometry that one draw call can show.
inline constexpr int maxInstances = 48;

/// Indexed triangles on the graphics card.
class Geometry {
public:
    Geometry();
    ~Geometry();

    /// Replaces the contents. The buffers only ever grow, so refilling them each frame allocates nothing.
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

private:
    friend class Device;

    std::unique_ptr<Ogre::VertexData> vertexData;
    std::unique_ptr<Ogre::IndexData> indexData;
};

}  // namespace engine::gpu
