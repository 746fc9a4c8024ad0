#pragma once

#include <array>
#include <span>

#include "engine/base/maths.h"

namespace engine {

enum class PathStatus {
    Complete,
    Partial,  ///< Ends as near to the goal as one can get.
    Invalid,  ///< The start or the goal is nowhere near the mesh.
};

/// A way over the navigation mesh, held without allocating.
struct NavPath {
    static constexpr int maxCorners = 64;

    /// From the start to the end. A way with more than `maxCorners` is cut short.
    std::span<const Vec3> Corners() const { return {points.data(), size_t(count)}; }
    float Length() const;
    /// Whether there is a way, if only a partial one.
    explicit operator bool() const { return status != PathStatus::Invalid; }

    PathStatus status = PathStatus::Invalid;
    std::array<Vec3, maxCorners> points;
    int count = 0;
};

/// Both points are first taken to the nearest place on the mesh within about two metres. Invalid in a scene without a
/// `NavSurface`.
NavPath FindPath(Vec3 from, Vec3 to);

}  // namespace engine
