#pragma once

#include "engine/base/maths.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward;  ///< A unit vector.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The smallest box along the axes that holds this one once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(Vec3(matrix * Vec4(Center(), 1)), reach * Size());
    }
};

}  // namespace engine
