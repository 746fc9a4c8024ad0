/*
 * Answers the geometric questions of the collision space: how far apart shapes are, how far one
 * can travel, where a ray enters and whether two overlap. `Gap` is the base for convex shapes;
 * `Sweep` calls it repeatedly along the path, and a ray against a general convex shape is a sweep
 * of a point. Boxes and meshes have ray tests of their own, chosen by `Pierce`. Directions must
 * have unit length, since distances along them are returned as they are.
 */
#include "engine/physics/geometry.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::collision {
namespace {

constexpr int maxSweepIterations = 32;

/// Bullet's own ray test treats a box as rounded and only approximates the normal.
std::optional<Touch> PierceBox(const btVector3& origin, const btVector3& direction, btScalar length,
                               const Placed& box) {
    const btVector3 half = static_cast<const btBoxShape*>(box.shape)->getHalfExtentsWithMargin();
    const btVector3 start = box.pose.invXform(origin);
    // Multiplying with the vector on the left applies the transposed basis, which turns the
    // direction into the box's frame.
    const btVector3 heading = direction * box.pose.getBasis();
    // The ray is inside the box between `enter` and `leave`, and each axis can only narrow that
    // stretch.
    btScalar enter = 0, leave = length;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces either misses or is not limited by them; dividing by
        // its heading would blow up.
        if (btFuzzyZero(heading[axis])) {
            if (btFabs(start[axis]) > half[axis]) return {};
            continue;
        }
        // Starting at -5 with heading 1 and half extent 1, the middle is reached at 5 and the
        // spread is 1, so the ray is between the faces from 4 to 6.
        const btScalar middle = -start[axis] / heading[axis];
        const btScalar spread = half[axis] / btFabs(heading[axis]);
        if (middle - spread > enter) {
            enter = middle - spread;
            face = axis;
        }
        btSetMin(leave, middle + spread);
    }
    // `enter` stays 0 for a start inside the box. It exceeds `leave` if the ray misses or the box
    // lies beyond `length`.
    if (enter <= touchDistance || enter > leave) return {};
    const btVector3 normal = box.pose.getBasis().getColumn(face) * (heading[face] > 0 ? -1 : 1);
    return Touch{origin + direction * enter, normal, enter};
}

std::optional<Touch> PierceConvex(const btVector3& origin, const btVector3& direction, btScalar length,
                                  const Placed& convex) {
    const btSphereShape point(0);
    const auto touch = Sweep({&point, Translation(origin)}, direction, length, 0, convex);
    // A start inside or on the shape yields a touch at about zero distance, which is dropped.
    return touch && touch->distance > touchDistance ? touch : std::nullopt;
}

std::optional<Touch> PierceMesh(const btVector3& origin, const btVector3& direction, btScalar length,
                                const Placed& mesh) {
    // Starts slightly ahead, so that a surface the origin lies on is not hit. The distance
    // returned is still measured from the origin.
    const btVector3 from = origin + direction * touchDistance, to = origin + direction * length;
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(Translation(from), Translation(to), &object, mesh.shape, mesh.pose, result);
    if (!result.hasHit()) return {};
    return Touch{result.m_hitPointWorld, result.m_hitNormalWorld.normalized(), origin.distance(result.m_hitPointWorld)};
}

}  // namespace

Box Placed::Bounds() const {
    btVector3 low, high;
    shape->getAabb(pose, low, high);
    return Box::FromMM(low, high);
}

Placed Placed::MovedBy(const btVector3& offset) const {
    return {shape, btTransform(pose.getBasis(), pose.getOrigin() + offset)};
}

Box Grown(Box box, btScalar margin) {
    box.Expand({margin, margin, margin});
    return box;
}

Box Swept(Box box, const btVector3& motion) {
    // Grows only towards the motion: 0 to 1 moved by 2 becomes 0 to 3, and moved by -2 becomes -2
    // to 1.
    box.SignedExpand(motion);
    return box;
}

Touch Gap(const Placed& convex, const Placed& obstacle) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    // The casts are unchecked, so callers must pass convex shapes only.
    btGjkPairDetector detector(static_cast<const btConvexShape*>(convex.shape),
                               static_cast<const btConvexShape*>(obstacle.shape), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = convex.pose;
    input.m_transformB = obstacle.pose;
    btPointCollector nearest;
    detector.getClosestPoints(input, nearest, nullptr);
    // The detector gives up only on shapes whose cores coincide.
    if (!nearest.m_hasResult) return {convex.pose.getOrigin(), upward, 0};
    return {nearest.m_pointInWorld, nearest.m_normalOnBInWorld, nearest.m_distance};
}

// The gap between convex shapes is a convex function of the distance travelled, so Newton's method closes in on the
// first touch without ever passing it.
std::optional<Touch> Sweep(const Placed& convex, const btVector3& direction, btScalar length, btScalar clearance,
                           const Placed& obstacle) {
    btScalar travelled = 0;
    for (int iteration = 0; iteration < maxSweepIterations; ++iteration) {
        const Touch gap = Gap(convex.MovedBy(direction * travelled), obstacle);
        // Zero when already within the clearance, so that moving closer hits at once with nothing
        // travelled.
        const btScalar room = btMax(gap.distance - clearance, btScalar(0));
        const btScalar approach = -direction.dot(gap.normal);
        // The gap never closes faster than it does now, so if this rate cannot use up the room in
        // the length left, nothing is hit. The small addition keeps the right side above zero,
        // which also ends motion along or away from the obstacle and keeps the division below from
        // meeting a zero approach.
        if (approach * (length - travelled) < room + touchDistance / 10) return {};
        // With a gap of 1.02, a clearance of 0.02 and a head-on approach, this goes 1 forward and
        // the next round finds no room left. At an approach of 0.5 it would go 2.
        travelled += room / approach;
        if (room < touchDistance) return Touch{gap.point, gap.normal, travelled};
    }
    return {};
}

std::optional<Touch> Pierce(const btVector3& origin, const btVector3& direction, btScalar length,
                            const Placed& obstacle) {
    // Tested first, because a box is convex too and would otherwise take the general path.
    if (obstacle.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) return PierceBox(origin, direction, length, obstacle);
    if (obstacle.shape->isConvex()) return PierceConvex(origin, direction, length, obstacle);
    return PierceMesh(origin, direction, length, obstacle);
}

bool Overlap(const Placed& a, const Placed& b) {
    // Swaps the arguments so that the convex shape comes first; with two surfaces the answer is
    // false.
    if (!a.shape->isConvex()) return b.shape->isConvex() && Overlap(b, a);
    bool found = false;
    // The visit cannot be cut short, so once a piece is found the others skip the costly `Gap`.
    ForEachPiece(b, a.Bounds(), [&](const Placed& piece) { found = found || Gap(a, piece).distance <= 0; });
    return found;
}

}  // namespace engine::collision
