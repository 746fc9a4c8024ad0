/*
 * Keeps a Detour mesh current by rebuilding just the tiles that a change of scenery can affect.
 * Invalidating only notes them as stale; they are rebuilt later, a little each frame or all at
 * once across the cores. Both ways end in Replace, which swaps the tile in and raises the
 * revision.
 */
#include "engine/navigation/tiled_mesh.h"

#include <atomic>
#include <thread>

#include "engine/base/log.h"
#include "engine/physics/scenery.h"

namespace engine::navmesh {
namespace {

/// Together they use up the 22 bits that a polygon reference has for them.
constexpr int maxTiles = 8192;
// 8192 tiles take 13 bits and 512 polygons 9. The 10 left in a 32-bit reference are the fewest
// Detour accepts for its salt.
constexpr int maxPolygonsPerTile = 512;
constexpr int framesToSettle = 3;
constexpr int maxStaleFrames = 120;

// A cast alone would round towards zero: x = -3.3 belongs to tile -1, not 0.
int TileOf(float coordinate) {
    return int(std::floor((coordinate - gridOrigin) / tileSize));
}

/// Calls `work` once for each number below `count`, on all cores, and waits for them.
template <class Work>
void InParallel(size_t count, Work work) {
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t i = next++; i < count; i = next++) work(i);
    };
    // Declared last, so that the threads are joined before next and drain go away. The caller
    // drains as well, which also covers a core count reported as 0.
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
        helpers.emplace_back(drain);
    drain();
}

}  // namespace

TiledMesh::TiledMesh(const WalkerSize& size, LayerMask sourceLayers) : walker(size), layers(sourceLayers) {
    const dtNavMeshParams params{{gridOrigin, 0, gridOrigin}, tileSize, tileSize, maxTiles, maxPolygonsPerTile};
    mesh.init(&params);
}

void TiledMesh::Invalidate(const Bounds& region, Layer layer) {
    if (!layers.Has(layer)) return;
    const float border = TileBorder(walker);
    for (int x = TileOf(region.min.x - border); x <= TileOf(region.max.x + border); ++x) {
        for (int z = TileOf(region.min.z - border); z <= TileOf(region.max.z + border); ++z) {
            // Restarts the wait but leaves sinceFirst running, so a tile that keeps changing still
            // becomes overdue.
            stale[{x, z}].sinceLatest = 0;
        }
    }
}

void TiledMesh::RebuildSome() {
    bool rebuilt = false;
    for (auto entry = stale.begin(); entry != stale.end();) {
        auto& [index, age] = *entry;
        const bool settled = ++age.sinceLatest > framesToSettle;
        const bool overdue = ++age.sinceFirst > maxStaleFrames;
        if (rebuilt || !(settled || overdue)) {
            ++entry;
            continue;
        }
        const std::vector<Vec3> corners = SourcesOf(index);
        Replace(index, BuildTile(index, corners, walker));
        // A tile without triangles costs little to replace and does not use up the frame's one
        // rebuild.
        rebuilt = !corners.empty();
        entry = stale.erase(entry);
    }
}

void TiledMesh::RebuildAll() {
    struct Job {
        TileIndex index;
        std::vector<Vec3> corners;
        TileData tile;
    };
    if (stale.empty()) return;
    std::vector<Job> jobs;
    for (const auto& [index, age] : stale) jobs.push_back({index, SourcesOf(index)});
    stale.clear();
    // Only the building is parallel, each job writing to its own slot. The shared mesh is changed
    // on the calling thread.
    InParallel(jobs.size(), [&](size_t i) { jobs[i].tile = BuildTile(jobs[i].index, jobs[i].corners, walker); });
    for (Job& job : jobs) Replace(job.index, std::move(job.tile));
}

std::vector<Vec3> TiledMesh::SourcesOf(TileIndex index) const {
    return SceneryTriangles(TileSources(index, walker), layers);
}

void TiledMesh::Replace(TileIndex index, TileData tile) {
    ++revision;
    // Detour refuses a tile for an occupied place, so the old one goes first.
    if (const dtTileRef old = mesh.getTileRefAt(index.x, index.z, 0)) mesh.removeTile(old, nullptr, nullptr);
    if (!tile.bytes) return;
    // A polygon number above 511 would not fit its 9 bits in a reference.
    const bool fits = reinterpret_cast<const dtMeshHeader*>(tile.bytes.get())->polyCount <= maxPolygonsPerTile;
    if (fits && dtStatusSucceed(mesh.addTile(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        // From here the mesh frees the bytes; after a failed add the tile still does.
        std::ignore = tile.bytes.release();
    } else {
        LogError("[Navigation] The mesh has no room for the ground at x {}, z {}", float(index.x) * tileSize,
                 float(index.z) * tileSize);
    }
}

}  // namespace engine::navmesh
