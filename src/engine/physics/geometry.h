#pragma once

#include <optional>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/base/geometry.h"
#include "engine/physics/bullet.h"

namespace engine::collision {

using Box = btDbvtVolume;

/// A shape at a place in the world.
struct Placed {
    const btCollisionShape* shape = nullptr;
    btTransform pose = btTransform::getIdentity();

    Box Bounds() const;
    Placed MovedBy(const btVector3& offset) const;
};

/// Where a shape comes nearest to, or runs into, an obstacle.
struct Touch {
    btVector3 point;   ///< On the obstacle.
    btVector3 normal;  ///< Out of the obstacle.
    btScalar distance;
};

/// Shapes this close count as touching.
inline constexpr btScalar touchDistance = 1e-4;

inline Box ToBullet(const Bounds& bounds) {
    return Box::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}
inline Bounds FromBullet(const Box& box) {
    return {FromBullet(box.Mins()), FromBullet(box.Maxs())};
}
Box Grown(Box box, btScalar margin);
Box Swept(Box box, const btVector3& motion);

/// The gap between two convex shapes; its distance is negative where they overlap.
Touch Gap(const Placed& convex, const Placed& obstacle);

/// How far a convex shape can go along a unit direction before it comes within `clearance` of a convex obstacle.
/// Moving along or away from an obstacle never hits it, however near it is.
std::optional<Touch> Sweep(const Placed& convex, const btVector3& direction, btScalar length, btScalar clearance,
                           const Placed& obstacle);

/// Where a ray first meets a shape of any kind; never, if it starts inside or on it.
std::optional<Touch> Pierce(const btVector3& origin, const btVector3& direction, btScalar length,
                            const Placed& obstacle);

/// Whether two shapes share a point. Two triangle meshes never do.
bool Overlap(const Placed& a, const Placed& b);

/// Visits the convex pieces of a shape that may reach into a region: the shape itself, or a mesh's triangles.
template <class Visit>
void ForEachPiece(const Placed& whole, const Box& region, Visit visit) {
    if (whole.shape->isConvex()) return visit(whole);

    struct Triangles : btTriangleCallback {
        const btTransform& pose;
        Visit& visit;
        Triangles(const btTransform& meshPose, Visit& visitor) : pose(meshPose), visit(visitor) {}
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(Placed{&triangle, pose});
        }
    } triangles(whole.pose, visit);

    btVector3 low, high;
    btTransformAabb(region.Mins(), region.Maxs(), 0, whole.pose.inverse(), low, high);
    static_cast<const btConcaveShape*>(whole.shape)->processAllTriangles(&triangles, low, high);
}

}  // namespace engine::collision
