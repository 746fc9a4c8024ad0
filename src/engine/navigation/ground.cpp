/*
 * Answers where a point lies on the navigation mesh and how to get from one place to another.
 * Locate turns a point into a Spot, FindRoute finds the polygons between two spots, and Straighten
 * pulls a line through them. FindPath chains all three, while Reaches stops after the route.
 */
#include "engine/navigation/ground.h"

namespace engine::navmesh {
namespace {

constexpr int maxSearchNodes = 4096;
constexpr int maxAgents = 1200;
constexpr float maxAgentRadius = 0.6f;
/// How far to look for the mesh: first for a point over it, as most are, then for one beside it.
constexpr std::array searchReaches{Vec3(0.05f, 1.3f, 0.05f), Vec3(2, 2.5f, 2)};

}  // namespace

// The query and the crowd keep pointers to the Detour mesh, so `mesh` has to be declared before
// them, to be built first and destroyed last.
Ground::Ground(const WalkerSize& walker, LayerMask layers) : mesh(walker, layers) {
    query.init(&mesh.Detour(), maxSearchNodes);
    crowd.init(maxAgents, maxAgentRadius, &mesh.Detour());
    // Detour's default samples twice as many velocities, for no difference that can be seen.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDepth = 2;
    avoidance.horizTime = 1.5f;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<Spot> Ground::Locate(Vec3 point) const {
    for (const Vec3& reach : searchReaches) {
        Spot spot;
        query.findNearestPoly(&point.x, &reach.x, &anywhere, &spot.polygon, &spot.position.x);
        // Detour searches a box, so its corners reach too far: a hit 1.9 m off along both x and z
        // is 2.7 m away and is refused.
        const bool withinReach = spot.polygon && Length(Horizontal(spot.position - point)) <= reach.x;
        if (withinReach) return spot;
    }
    return std::nullopt;
}

Route Ground::FindRoute(const Spot& from, const Spot& to) const {
    Route route;
    const dtStatus status = query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &anywhere,
                                           route.polygons.data(), &route.count, Route::maxPolygons);
    // A failed search becomes a route that stays where it is, so a route has at least one polygon,
    // as Mover::Follow needs.
    if (dtStatusFailed(status) || route.count == 0) return {.polygons{from.polygon}, .count = 1, .end = from.position};
    const dtPolyRef last = route.polygons[route.count - 1];
    query.closestPointOnPoly(last, &to.position.x, &route.end.x, nullptr);
    // A route that was cut off at maxPolygons ends in another polygon too, and so counts as
    // partial.
    route.complete = last == to.polygon;
    return route;
}

NavPath Ground::FindPath(const Spot& from, Vec3 to) const {
    const auto goal = Locate(to);
    if (!goal) return {};
    const Route route = FindRoute(from, *goal);
    NavPath path = Straighten(from.position, {route.polygons.data(), size_t(route.count)}, route.end);
    path.status = route.complete ? PathStatus::Complete : PathStatus::Partial;
    return path;
}

bool Ground::Reaches(const Spot& from, Vec3 to) const {
    const auto goal = Locate(to);
    return goal && FindRoute(from, *goal).complete;
}

// Leaves the status at Invalid, for only the caller knows whether the route was complete.
NavPath Ground::Straighten(Vec3 from, std::span<const dtPolyRef> polygons, Vec3 to) const {
    NavPath path;
    query.findStraightPath(&from.x, &to.x, polygons.data(), int(polygons.size()), &path.points[0].x, nullptr, nullptr,
                           &path.count, NavPath::maxCorners);
    return path;
}

}  // namespace engine::navmesh
