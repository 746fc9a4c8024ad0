/*
 * Turns one accessor of a glTF file into a flat list of doubles, whatever number type it is stored
 * in. ReadNumbers follows the accessor to its view and buffer, checks type and extent, and passes
 * the address of each component to Component, which converts it. A double holds every 32-bit
 * integer exactly, so vertex indices come through unchanged.
 */
#include "engine/model/gltf_accessor.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <tiny_gltf.h>

namespace engine::gltf {
namespace {

template <class T>
double Component(const unsigned char* bytes, bool normalized) {
    // Copied because the bytes need not be aligned for T.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    if (!std::isfinite(value)) throw std::runtime_error("a number is not finite");
    // A normalized unsigned byte of 51 becomes 51 / 255 = 0.2.
    return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

double Component(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Component<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Component<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Component<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Component<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Component<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Component<float>(bytes, false);
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

}  // namespace

std::vector<double> ReadNumbers(const tinygltf::Model& file, int index, int width) {
    const tinygltf::Accessor& accessor = file.accessors.at(index);
    if (accessor.sparse.isSparse) throw std::runtime_error("sparse accessors are not supported");
    const tinygltf::BufferView& view = file.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
    // The view's own stride, or the size of a packed element if it has none; an invalid layout
    // gives -1.
    const int stride = accessor.ByteStride(view);
    if (stride <= 0 || tinygltf::GetNumComponentsInType(accessor.type) != width) {
        throw std::runtime_error("an accessor has the wrong type");
    }
    const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // Each figure is compared alone first, so a huge one fails before the sum is relied on. The
    // last element needs only its own width: three of 12 bytes at a stride of 16 end at 2 * 16 +
    // 12 = 44. Refusing a count of 0 means that callers get at least one element.
    if (accessor.count == 0 || std::max({accessor.count, view.byteOffset, accessor.byteOffset}) > buffer.size() ||
        start + (accessor.count - 1) * stride + width * size > buffer.size()) {
        throw std::runtime_error("an accessor lies outside its buffer");
    }

    std::vector<double> numbers;
    numbers.reserve(accessor.count * width);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (int i = 0; i < width; ++i) {
            numbers.push_back(Component(&buffer[start + element * stride + i * size], accessor));
        }
    }
    return numbers;
}

}  // namespace engine::gltf
