#pragma once

#include "engine/base/maths.h"

namespace engine {

/// An upright rectangle; y grows upwards.
struct UiBox {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at these fractions of the width and the height.
    Vec2 At(Vec2 fractions) const { return min + Size() * fractions; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    UiBox Intersection(const UiBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// Distances in from the left, top, right and bottom edges, in that order.
using UiInsets = Vec4;

inline UiBox Inset(const UiBox& box, UiInsets by) {
    return {box.min + Vec2(by[0], by[3]), box.max - Vec2(by[2], by[1])};
}

/// What the insets take off the width and the height.
inline Vec2 Total(UiInsets insets) {
    return {insets[0] + insets[2], insets[1] + insets[3]};
}

/// Indexes a Vec2.
enum UiAxis { horizontal, vertical };

/// Nine places in a rectangle.
enum class UiAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of the width and the height.
inline Vec2 Fractions(UiAlign align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

}  // namespace engine
