#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/material.h"

namespace engine {

/// Parts of meshes that look alike, copied into one geometry so that one draw call shows them all. Each part keeps its
/// own seat there, and each vertex the number of its seat, by which it finds its part's placement and lights in the
/// draw. So a part that moves, hides or is mirrored is still drawn where and as it is, and one whose material has
/// changed is drawn from its seat in a call of its own.
struct Bundle {
    struct Seat {
        std::shared_ptr<const Mesh> mesh;  ///< Null while the seat is free; kept so that the geometry can be remade.
        std::uint32_t meshFirstIndex = 0;
        std::uint32_t meshIndexCount = 0;
        std::uint32_t firstIndex = 0;  ///< In the bundle's geometry.
    };

    Material look;
    std::vector<Seat> seats;  ///< At most gpu::maxInstances, which is how many placements one draw takes.
    std::optional<gpu::Geometry> geometry;
    bool changed = true;
};

/// The bundles of one kind of drawing. Parts join when first drawn and leave when their owner is gone.
class Scenery {
public:
    /// Points each item that can be drawn with others to its seat in a bundle.
    void Seat(DrawList& list);

private:
    struct Key {
        Entity::Handle owner;
        std::uint32_t part;

        bool operator==(const Key& other) const {
            return owner.index == other.owner.index && owner.generation == other.owner.generation && part == other.part;
        }
    };

    struct KeyHash {
        size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>{}((std::uint64_t{key.owner.index} << 32 | key.owner.generation) * 31 +
                                              key.part);
        }
    };

    struct Place {
        Bundle* bundle;
        std::uint32_t seat;
    };

    using Places = std::unordered_map<Key, Place, KeyHash>;

    void FreeSeatsOfTheGone();
    Places::iterator Join(const DrawItem& item, Key key);
    void Build(Bundle& bundle);

    std::vector<std::unique_ptr<Bundle>> bundles;
    Places places;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> renumbered;
};

}  // namespace engine
