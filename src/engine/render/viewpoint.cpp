/*
 * Turns a camera's place and projection into matrices and the planes used for culling. The members
 * of Viewpoint build on each other, so their order of declaration matters: toWorld, then
 * viewProjection, then frustum.
 */
#include "engine/render/viewpoint.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w in clip space, so w + x and w - x must not be
        // negative; likewise for y and z.
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 extent = bounds.Size() / 2.f;
    // Tests the corner farthest along the inward normal. Only the sign counts, so the planes need
    // no unit length.
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, center) + Dot(glm::abs(Vec3(plane)), extent) >= 0; });
}

Viewpoint::Viewpoint(Vec3 position, Quat rotation, const Mat4& projection)
    : position(position),
      lens(1 / projection[0][0], 1 / projection[1][1]),
      toWorld(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation)),
      viewProjection(projection * glm::affineInverse(toWorld)),
      frustum(viewProjection) {}

Viewpoint Viewpoint::Perspective(Vec3 position, Quat rotation, float fieldOfView, float aspect, float near, float far) {
    return {position, rotation, glm::perspectiveLH_NO(Radians(Clamp(fieldOfView, 1, 179)), aspect, near, far)};
}

}  // namespace engine
