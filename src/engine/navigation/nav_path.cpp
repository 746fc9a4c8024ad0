/*
 * Measures paths, and finds one between any two points by bringing the mesh up to date and
 * locating the start before the search.
 */
#include "engine/navigation/nav_path.h"

#include "engine/navigation/ground.h"
#include "engine/navigation/navigation.h"

namespace engine {

float NavPath::Length() const {
    float length = 0;
    // A path with no corner or just one has length 0.
    for (int i = 1; i < count; ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

NavPath FindPath(Vec3 from, Vec3 to) {
    navmesh::Ground* ground = Navigation::Get().UpToDateGround();
    const auto start = ground ? ground->Locate(from) : std::nullopt;
    return start ? ground->FindPath(*start, to) : NavPath{};
}

}  // namespace engine
