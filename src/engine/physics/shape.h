#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/bullet.h"

namespace engine::collision {

/// Triangles with a search tree, shared by every collider made from one asset.
class Surface {
public:
    /// There must be at least one triangle.
    Surface(std::vector<Vec3> vertices, std::vector<uint32_t> indices);

    btBvhTriangleMeshShape& Tree() { return *tree; }

private:
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

/// A collider's form at its size in the world.
struct Shape {
    std::shared_ptr<Surface> surface;
    std::unique_ptr<btCollisionShape> geometry;  ///< Empty for a collider that has nothing to be made from.
    btVector3 center = zero;                     ///< Of the geometry, in its object's unscaled frame.

    btVector3 HalfSize() const;
};

Shape MakeBox(Vec3 center, Vec3 size);
Shape MakeSphere(Vec3 center, float radius);
/// `height` runs from tip to tip along axis 0, 1 or 2.
Shape MakeCapsule(Vec3 center, float radius, float height, int along);
Shape MakeHull(std::span<const Vec3> points, Vec3 scale);
Shape MakeSurface(std::shared_ptr<Surface> surface, Vec3 scale);

}  // namespace engine::collision
