#pragma once

#include <map>
#include <vector>

#include <DetourNavMesh.h>

#include "engine/navigation/tile.h"
#include "engine/scene/layers.h"

namespace engine::navmesh {

/// A navigation mesh that follows the scenery, tile by tile.
class TiledMesh {
public:
    TiledMesh(const WalkerSize& walker, LayerMask layers);

    /// Notes that scenery came to or left a region.
    void Invalidate(const Bounds& region, Layer layer);
    /// Called once a frame: rebuilds at most one tile, and waits for a swinging door to come to rest.
    void RebuildSome();
    void RebuildAll();

    dtNavMesh& Detour() { return mesh; }
    /// Changes whenever a tile does.
    unsigned Revision() const { return revision; }

private:
    /// Frames since a tile's first and latest change.
    struct Staleness {
        int sinceFirst = 0;
        int sinceLatest = 0;
    };

    std::vector<Vec3> SourcesOf(TileIndex index) const;
    void Replace(TileIndex index, TileData tile);

    WalkerSize walker;
    LayerMask layers;
    dtNavMesh mesh;
    std::map<TileIndex, Staleness> stale;
    unsigned revision = 0;
};

}  // namespace engine::navmesh
