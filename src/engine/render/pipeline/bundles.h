#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/material.h"

namespace engine {

/// Parts of meshes copied into one geometry, so that one draw call shows many of them. Each part keeps its own seat
/// there, and each vertex the number of its seat, by which it finds its part's placement and lights in the draw. So a
/// part that moves, hides or is mirrored is still drawn where and as it is, and one whose material has changed is
/// drawn from its seat in a call of its own. The seats of one look lie together in the geometry, so that a draw of that
/// look covers theirs alone, while a shadow, in which all solid looks are alike, covers every seat in one draw.
struct Bundle {
    struct Seat {
        std::shared_ptr<const Mesh> mesh;  ///< Null while the seat is free; kept so that the geometry can be remade.
        std::uint32_t meshFirstIndex = 0;
        std::uint32_t meshIndexCount = 0;
        std::uint32_t look = 0;        ///< Of the bundle's looks.
        std::uint32_t firstIndex = 0;  ///< In the bundle's geometry.
    };

    struct Look {
        Material material;
        int seats = 0;  ///< The look is free to be replaced while no seat has it.
    };

    /// How many seats are taken.
    int Occupied() const;

    std::vector<Look> looks;
    std::vector<Seat> seats;    ///< At most gpu::maxInstances, which is how many placements one draw takes.
    bool castsShadows = false;  ///< Of all its parts when they joined, so that a shadow's draws pass over no others.
    std::optional<gpu::Geometry> geometry;
    bool changed = true;
};

/// The bundles of everything drawn, shared by the shadows and the cameras. Parts join when first drawn and leave when
/// their owner is destroyed, or when it shows another mesh in their place.
class Bundles {
public:
    /// Points each item that can be drawn with others to its seat in a bundle.
    void Seat(DrawList& list);

private:
    struct Place {
        Bundle* bundle = nullptr;  ///< Null for a part that has left, and is drawn alone since.
        std::uint32_t seat = 0;
        bool known = false;  ///< Whether the part has been seen, and has joined or left.
    };

    /// One part of a mesh with one material.
    struct Part {
        const Mesh* mesh = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        const Material* material = nullptr;
        bool operator==(const Part&) const = default;
    };

    struct PartHash {
        size_t operator()(const Part& part) const {
            return std::hash<const void*>{}(part.mesh) ^ std::hash<std::uint64_t>{}(part.firstIndex) * 31 ^
                   std::hash<std::uint64_t>{}(part.indexCount) * 131 ^ std::hash<const void*>{}(part.material) * 17;
        }
    };

    struct OwnerHash {
        size_t operator()(Entity::Handle owner) const {
            return std::hash<std::uint64_t>{}(std::uint64_t{owner.index} << 32 | owner.generation);
        }
    };

    struct OwnerEqual {
        bool operator()(Entity::Handle a, Entity::Handle b) const {
            return a.index == b.index && a.generation == b.generation;
        }
    };

    void FreeSeatsOfTheDestroyed();
    void Leave(Place& place);
    void JoinNewcomers(const DrawList& list);
    Bundle& RoomFor(const DrawItem& item, int parts);
    void Join(const DrawItem& item, Bundle& bundle);
    Place& PlaceOf(const DrawItem& item);
    /// With the first of the alike materials in the list.
    Part PartOf(const DrawItem& item);
    void Build(Bundle& bundle);

    std::vector<std::unique_ptr<Bundle>> bundles;
    std::unordered_map<Entity::Handle, std::vector<Place>, OwnerHash, OwnerEqual> places;  ///< By owner, then part.
    std::vector<const DrawItem*> newcomers;
    std::unordered_map<Part, int, PartHash> copies;  ///< In the list that newcomers join from.
    std::vector<const Material*> materials;          ///< Different ones in that list.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> renumbered;
    std::vector<std::uint32_t> order;
};

}  // namespace engine
