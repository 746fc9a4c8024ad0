#pragma once

#include <array>

#include "engine/base/geometry.h"

namespace engine {

/// The six planes around what a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// A point on a plane counts as inside.
    bool Contains(Vec3 point) const { return Touches({point, point}); }
    /// May also hold for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;  ///< Normal, pointing inward, and offset.
};

/// A place from which the scene is drawn: a camera, or a light that casts shadows.
struct Viewpoint {
    Viewpoint(Vec3 position, Quat rotation, const Mat4& projection);

    /// `fieldOfView` is vertical.
    static Viewpoint Perspective(Vec3 position, Quat rotation, float fieldOfView, float aspect, float near, float far);

    Vec3 Forward() const { return toWorld[2]; }

    Vec3 position;
    Vec2 lens;  ///< Tangents of half the horizontal and the vertical field of view.
    Mat4 toWorld;
    Mat4 viewProjection;
    Frustum frustum;
};

}  // namespace engine
