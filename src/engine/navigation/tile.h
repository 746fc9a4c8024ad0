#pragma once

#include <compare>
#include <memory>
#include <span>

#include <DetourAlloc.h>

#include "engine/base/geometry.h"
#include "engine/navigation/walker_size.h"

/// The private half of the navigation module. Recast and Detour are given our coordinates as they are.
namespace engine::navmesh {

inline constexpr float cellSize = 0.1f;
inline constexpr int cellsPerTile = 64;
inline constexpr float tileSize = cellSize * cellsPerTile;
/// In x and z. Authors use round numbers, and a walker exactly on the seam between two tiles dithers.
inline constexpr float gridOrigin = -3.25f;

/// A square column of the world, counted from the grid's origin.
struct TileIndex {
    int x = 0;
    int z = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the zero inside a defaulted comparison for a pointer.
    auto operator<=>(const TileIndex&) const = default;
};

struct TileData {
    std::unique_ptr<unsigned char, void (*)(void*)> bytes{nullptr, dtFree};
    int size = 0;
};

/// How far outside a tile an obstacle still shapes it.
float TileBorder(const WalkerSize& walker);
/// The column whose triangles a tile is made from.
Bounds TileSources(TileIndex index, const WalkerSize& walker);
/// `corners` holds three for each triangle. Has no bytes when nothing is walkable. Safe on any thread.
TileData BuildTile(TileIndex index, std::span<const Vec3> corners, const WalkerSize& walker);

}  // namespace engine::navmesh
