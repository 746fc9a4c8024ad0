#pragma once

#include <cstdint>

namespace engine {

inline constexpr int layerCount = 32;

/// Authored by its name in the project's list.
struct Layer {
    int index = 0;

    bool operator==(const Layer&) const = default;
};

/// Authored as a list of layer names, or "All".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << (layer.index & (layerCount - 1))}; }

    constexpr bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
