/*
 * Lays out vertices for OGRE and keeps them with their indices in hardware buffers. The
 * constructor declares the layout and binds a buffer of instance numbers, while the vertex and
 * index buffers come into being with the first Upload that has indices. Whether an index buffer
 * exists is all that Upload goes by: the first filling gets buffers of exact size, later ones
 * reuse them or move to larger ones.
 */
#include "engine/render/gpu/geometry.h"

#include <cstddef>
#include <limits>
#include <numeric>
#include <vector>

#include <OgreHardwareBufferManager.h>
#include <OgreVertexIndexData.h>

namespace engine::gpu {
namespace {

constexpr unsigned short vertexSource = 0;
constexpr unsigned short instanceSource = 1;

/// OGRE draws instances only when a per-instance buffer is bound, so shaders read their number from this one.
Ogre::HardwareVertexBufferSharedPtr InstanceNumbers() {
    std::array<float, maxInstances> numbers;
    std::iota(numbers.begin(), numbers.end(), 0.0f);
    auto buffer =
        Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(sizeof(float), maxInstances, Ogre::HBU_GPU_ONLY);
    buffer->writeData(0, sizeof numbers, numbers.data());
    // Makes the buffer advance once per instance instead of once per vertex, so all corners of a
    // copy read the same number.
    buffer->setIsInstanceData(true);
    return buffer;
}

}  // namespace

Geometry::Geometry()
    : vertexData(std::make_unique<Ogre::VertexData>()), indexData(std::make_unique<Ogre::IndexData>()) {
    Ogre::VertexDeclaration& layout = *vertexData->vertexDeclaration;
    layout.addElement(vertexSource, offsetof(Vertex, position), Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    layout.addElement(vertexSource, offsetof(Vertex, normal), Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    layout.addElement(vertexSource, offsetof(Vertex, uv), Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    layout.addElement(vertexSource, offsetof(Vertex, color), Ogre::VET_UBYTE4_NORM, Ogre::VES_DIFFUSE);
    layout.addElement(vertexSource, offsetof(Vertex, joints), Ogre::VET_UBYTE4, Ogre::VES_BLEND_INDICES);
    layout.addElement(vertexSource, offsetof(Vertex, weights), Ogre::VET_UBYTE4_NORM, Ogre::VES_BLEND_WEIGHTS);
    // The last argument is the texture coordinate set: set 0 is taken by uv.
    layout.addElement(instanceSource, 0, Ogre::VET_FLOAT1, Ogre::VES_TEXTURE_COORDINATES, 1);
    vertexData->vertexBufferBinding->setBinding(instanceSource, InstanceNumbers());
}

Geometry::~Geometry() = default;

void Geometry::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    // Returning before any buffer is made means that the next filling still counts as the first.
    if (indices.empty()) return;
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::VertexBufferBinding& binding = *vertexData->vertexBufferBinding;
    Ogre::HardwareIndexBufferSharedPtr& indexBuffer = indexData->indexBuffer;

    // A geometry that is filled a second time is a stream, and gets room to grow.
    const bool stream = indexBuffer != nullptr;
    // If 150 vertices come to a stream with room for 100, the new buffer holds 300, and later
    // fillings up to that size reuse it.
    const std::size_t room = stream ? 2 : 1;
    const auto usage = stream ? Ogre::HBU_CPU_TO_GPU : Ogre::HBU_GPU_ONLY;
    if (!stream || binding.getBuffer(vertexSource)->getNumVertices() < vertices.size()) {
        binding.setBinding(vertexSource, buffers.createVertexBuffer(sizeof(Vertex), vertices.size() * room, usage));
    }
    // The last argument discards the old contents, so the driver need not wait for draws that
    // still read them.
    binding.getBuffer(vertexSource)->writeData(0, vertices.size_bytes(), vertices.data(), true);
    vertexData->vertexCount = vertices.size();

    // A geometry filled once keeps half the room for its indices where they fit.
    if (!stream && vertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
        // Narrowing loses nothing as long as each index is below the vertex count: with 65536
        // vertices the highest is 65535, the most that 16 bits hold.
        const std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        indexBuffer = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_16BIT, narrow.size(), usage);
        indexBuffer->writeData(0, narrow.size() * sizeof(std::uint16_t), narrow.data(), true);
        return;
    }
    // The first filling may have left a 16-bit buffer, which must go even if it is long enough,
    // because 32-bit indices are written below.
    if (!stream || indexBuffer->getType() != Ogre::HardwareIndexBuffer::IT_32BIT ||
        indexBuffer->getNumIndexes() < indices.size()) {
        indexBuffer = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_32BIT, indices.size() * room, usage);
    }
    indexBuffer->writeData(0, indices.size_bytes(), indices.data(), true);
}

}  // namespace engine::gpu
