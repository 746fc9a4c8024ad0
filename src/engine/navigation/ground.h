#pragma once

#include <optional>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/nav_path.h"
#include "engine/navigation/tiled_mesh.h"

namespace engine::navmesh {

/// A place on the mesh.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The polygons that a way leads through.
struct Route {
    /// One less than a crowd's corridors hold.
    static constexpr int maxPolygons = 255;

    std::array<dtPolyRef, maxPolygons> polygons;
    int count = 0;
    Vec3 end;
    bool complete = false;
};

/// A scene's navigation mesh, with the means to search it and the crowd that walks on it.
class Ground {
public:
    Ground(const WalkerSize& walker, LayerMask layers);

    std::optional<Spot> Locate(Vec3 point) const;
    Route FindRoute(const Spot& from, const Spot& to) const;
    NavPath FindPath(const Spot& from, Vec3 to) const;
    bool Reaches(const Spot& from, Vec3 to) const;
    /// The shortest line through a run of polygons.
    NavPath Straighten(Vec3 from, std::span<const dtPolyRef> polygons, Vec3 to) const;

    TiledMesh mesh;
    dtNavMeshQuery query;
    const dtQueryFilter anywhere;
    dtCrowd crowd;
};

}  // namespace engine::navmesh
