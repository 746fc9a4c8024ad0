#pragma once

#include <array>
#include <cstdint>

#include "engine/model/bitmap.h"

namespace engine {

/// The one vertex layout, shared by meshes, particles, text and the overlay.
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};  ///< sRGB.
    std::array<std::uint8_t, 4> joints{};
    std::array<std::uint8_t, 4> weights{};

    bool operator==(const Vertex&) const = default;
};

constexpr std::array<std::uint8_t, 4> ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace engine
