/*
 * Turns the scenery triangles in one square column into a Detour tile through Recast's usual
 * chain: voxels, open space shrunk by the walker's radius, regions, outlines, polygons, detail
 * heights. BuildTile gives each tile a builder of its own, whose stages must run in order, since
 * each reads what earlier ones left in the builder's members. The first stage that fails or finds
 * nothing ends the work with an empty tile. A border of neighbouring scenery is built along with
 * the tile, so that its edges agree with those next door.
 */
#include "engine/navigation/tile.h"

#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine::navmesh {
namespace {

constexpr float cellHeight = 0.05f;
constexpr float highestSource = 10'000;
/// In cells: islands smaller than the first are dropped, regions smaller than the second join a neighbour.
constexpr int minIslandArea = 64;
// With cells of 0.1 m the two limits are 0.64 and 4 square metres. Recast spares a small region
// that touches the tile's border, as it may go on next door.
constexpr int minRegionArea = 400;
constexpr float maxOutlineError = 1.2f;  ///< Cells.
constexpr float heightSampleSpacing = 0.6f;
constexpr float maxHeightError = 0.05f;
/// Recast rounds every surface up to the next cell and then adds one more.
constexpr float surfaceLift = 1.5f * cellHeight;
constexpr unsigned short walkableFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Rounds up to keep the walker clear of walls. The 0.01 absorbs float error: 0.3 / 0.1 could come
// out just above 3 and turn into 4 cells, while 0.35 still gives 4.
int RadiusCells(const WalkerSize& walker) {
    return int(std::ceil(walker.radius / cellSize - 0.01f));
}
// Erosion also eats inwards from the heightfield's edge, and the border has to take that in place
// of the tile. The default walker gets 6 cells.
int BorderCells(const WalkerSize& walker) {
    return RadiusCells(walker) + 3;
}

class TileBuilder {
public:
    explicit TileBuilder(const WalkerSize& size) : walker(size) {}

    // The corners must not be empty, as the lowest and highest are read. Only x and z of the
    // column count; its height is replaced.
    bool Rasterize(Bounds column, std::span<const Vec3> corners) {
        // Half a cell off, so that floors at round heights do not fall on either side of a cell by chance.
        const auto [lowest, highest] = std::ranges::minmax_element(corners, {}, &Vec3::y);
        // A lowest floor at 0 gives -0.075, so the floor lies 1.5 cells up. Recast rounds that to
        // 2 and adds one, which puts it 0.075 too high: exactly surfaceLift.
        column.min.y = (std::floor(lowest->y / cellHeight) - 1.5f) * cellHeight;
        column.max.y = highest->y + cellHeight;
        const int side = cellsPerTile + 2 * BorderCells(walker);
        // Steep triangles go in too, marked unwalkable, because they still block the way. The
        // closing 1 favours the walkable mark where merged surfaces end within a cell of each
        // other.
        return rcCreateHeightfield(&context, *solid, side, side, &column.min.x, &column.max.x, cellSize, cellHeight) &&
               rcRasterizeTriangles(&context, &corners[0].x, Areas(corners).data(), int(corners.size() / 3), *solid, 1);
    }

    bool FindOpenGround() {
        // Has to run first: it makes low obstacles on walkable ground walkable, and the next two
        // filters then take that mark off ledges and places without headroom.
        rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
        rcFilterLedgeSpans(&context, height, climb, *solid);
        rcFilterWalkableLowHeightSpans(&context, height, *solid);
        return rcBuildCompactHeightfield(&context, height, climb, *solid, *open) &&
               rcErodeWalkableArea(&context, RadiusCells(walker), *open);
    }

    bool MakePolygons() {
        // Regions grow out of the distance field. The counts are checked because Recast does not
        // treat an empty result as a failure.
        return rcBuildDistanceField(&context, *open) &&
               rcBuildRegions(&context, *open, BorderCells(walker), minIslandArea, minRegionArea) &&
               rcBuildContours(&context, *open, maxOutlineError, 0, *outlines) && outlines->nconts > 0 &&
               rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0 &&
               rcBuildPolyMeshDetail(&context, *polygons, *open, heightSampleSpacing, maxHeightError, *detail);
    }

    TileData Pack(TileIndex index) {
        SettleOnSurface();
        // Detour's query filter only passes polygons that share a flag with it, so one without
        // flags could not be walked.
        std::fill_n(polygons->flags, polygons->npolys, walkableFlag);
        dtNavMeshCreateParams params{.verts = polygons->verts,
                                     .vertCount = polygons->nverts,
                                     .polys = polygons->polys,
                                     .polyFlags = polygons->flags,
                                     .polyAreas = polygons->areas,
                                     .polyCount = polygons->npolys,
                                     .nvp = polygons->nvp,
                                     .detailMeshes = detail->meshes,
                                     .detailVerts = detail->verts,
                                     .detailVertsCount = detail->nverts,
                                     .detailTris = detail->tris,
                                     .detailTriCount = detail->ntris,
                                     .tileX = index.x,
                                     .tileY = index.z,
                                     .walkableHeight = walker.height,
                                     .walkableRadius = walker.radius,
                                     .walkableClimb = walker.stepHeight,
                                     .cs = cellSize,
                                     .ch = cellHeight};
        // Recast has already taken the border off these bounds, so they frame the tile alone.
        rcVcopy(params.bmin, polygons->bmin);
        rcVcopy(params.bmax, polygons->bmax);
        TileData tile;
        unsigned char* bytes = nullptr;
        if (dtCreateNavMeshData(&params, &bytes, &tile.size)) tile.bytes.reset(bytes);
        return tile;
    }

private:
    /// Colliders have no front or back, so neither has the ground.
    std::vector<unsigned char> Areas(std::span<const Vec3> corners) const {
        // At 45 degrees the normal must rise by more than 0.707 of its length. Multiplying instead
        // of dividing lets a triangle without area compare 0 with 0 and end up unwalkable.
        const float minRise = std::cos(Radians(walker.maxSlope));
        std::vector<unsigned char> areas;
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 normal = Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            areas.push_back(std::abs(normal.y) > minRise * Length(normal) ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
        return areas;
    }

    /// Agents take their height from the mesh, and would otherwise hover.
    void SettleOnSurface() {
        // The detail vertices carry Recast's extra cell and the polygon corners do not, so the
        // corners sink by 0.025 and the details by 0.075.
        polygons->bmin[1] -= surfaceLift - cellHeight;
        for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= surfaceLift;
    }

    // Must stay ahead of height and climb, which are initialised from it: 36 and 8 cells for the
    // default walker.
    const WalkerSize walker;
    const int height = int(std::ceil(walker.height / cellHeight));
    const int climb = RoundToInt(walker.stepHeight / cellHeight);
    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

float TileBorder(const WalkerSize& walker) {
    return float(BorderCells(walker)) * cellSize;
}

// For the default walker, tile 0 spans x from -3.25 to 3.15, and its sources reach from -3.85 to
// 3.75.
Bounds TileSources(TileIndex index, const WalkerSize& walker) {
    const Vec3 corner = Vec3(index.x, 0, index.z) * tileSize + Vec3(gridOrigin, 0, gridOrigin);
    const Vec3 reach(TileBorder(walker), highestSource, TileBorder(walker));
    return {corner - reach, corner + Vec3(tileSize, 0, tileSize) + reach};
}

TileData BuildTile(TileIndex index, std::span<const Vec3> corners, const WalkerSize& walker) {
    if (corners.empty()) return {};
    TileBuilder builder(walker);
    const bool walkable =
        builder.Rasterize(TileSources(index, walker), corners) && builder.FindOpenGround() && builder.MakePolygons();
    return walkable ? builder.Pack(index) : TileData{};
}

}  // namespace engine::navmesh
