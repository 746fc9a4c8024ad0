/*
 * Turns dimensions into Bullet shapes, forcing sizes to be positive and no smaller than
 * `smallest`. Box, sphere, capsule and hull are built around their own origin, and their offset
 * travels separately in `Shape::center`. A surface keeps its asset's coordinates and shares one
 * search tree among differently scaled shapes.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/base/geometry.h"

namespace engine::collision {
namespace {

/// Objects are scaled to nothing to hide them, and Bullet divides by sizes.
constexpr float smallest = 1e-3f;
/// The rounding of edges, which keeps resting contacts off Bullet's slow test for deep overlaps.
constexpr btScalar edgeRounding = 0.004;

float Positive(float length) {
    return std::max(std::abs(length), smallest);
}
// Keeps the sign, so a mirrored surface stays mirrored: -2 stays -2, and -0.0002 becomes -0.001.
float NonZero(float factor) {
    return std::copysign(Positive(factor), factor);
}

}  // namespace

Surface::Surface(std::vector<Vec3> points, std::vector<uint32_t> corners)
    : vertices(std::move(points)), indices(std::move(corners)) {
    // Bullet copies neither array but keeps these pointers, and the tree points at `triangles`.
    // The vectors must not be resized while the surface lives.
    btIndexedMesh mesh;
    mesh.m_numTriangles = int(indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(uint32_t);
    mesh.m_numVertices = int(vertices.size());
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    mesh.m_vertexStride = sizeof(Vec3);
    mesh.m_vertexType = PHY_FLOAT;
    triangles.addIndexedMesh(mesh);
    tree = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
}

btVector3 Shape::HalfSize() const {
    // The bounds include Bullet's margin. `geometry` must not be empty.
    btVector3 low, high;
    geometry->getAabb(btTransform::getIdentity(), low, high);
    return (high - low) / 2;
}

Shape MakeBox(Vec3 center, Vec3 size) {
    auto box = std::make_unique<btBoxShape>(btVector3(Positive(size.x), Positive(size.y), Positive(size.z)) / 2);
    // A box's margin lies within its size. Bullet already lowers it for thin boxes, to 0.0005 at a
    // thickness of 0.01, and that smaller value must survive.
    box->setMargin(btMin(box->getMargin(), edgeRounding));
    return {.geometry = std::move(box), .center = ToBullet(center)};
}

Shape MakeSphere(Vec3 center, float radius) {
    return {.geometry = std::make_unique<btSphereShape>(Positive(radius)), .center = ToBullet(center)};
}

Shape MakeCapsule(Vec3 center, float radius, float height, int along) {
    const float girth = Positive(radius);
    // Bullet measures between the centres of the caps: height 2 and radius 0.5 leave 1. Height 0.8
    // leaves -0.2, so a sphere of radius 0.5 is made.
    const float shaft = std::abs(height) - 2 * girth;
    if (shaft < smallest) return MakeSphere(center, girth);
    Shape shape{.center = ToBullet(center)};
    switch (along) {
        case 0: shape.geometry = std::make_unique<btCapsuleShapeX>(girth, shaft); break;
        case 1: shape.geometry = std::make_unique<btCapsuleShape>(girth, shaft); break;
        default: shape.geometry = std::make_unique<btCapsuleShapeZ>(girth, shaft); break;
    }
    return shape;
}

Shape MakeHull(std::span<const Vec3> points, Vec3 scale) {
    // There must be at least one point.
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds.Include(point);
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& point : points) hull->addPoint(ToBullet((point - bounds.Center()) * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(edgeRounding);
    // Comes after the margin, which a hull adds outside its points and which the bounds must
    // include. The `false` above put this off.
    hull->recalcLocalAabb();
    return {.geometry = std::move(hull), .center = ToBullet(bounds.Center() * scale)};
}

Shape MakeSurface(std::shared_ptr<Surface> surface, Vec3 scale) {
    const btVector3 stretch(NonZero(scale.x), NonZero(scale.y), NonZero(scale.z));
    auto scaled = std::make_unique<btScaledBvhTriangleMeshShape>(&surface->Tree(), stretch);
    // The scaled shape only points to the tree, so the shared pointer must live as long. `Shape`
    // declares `surface` first and therefore destroys it last.
    return {.surface = std::move(surface), .geometry = std::move(scaled)};
}

}  // namespace engine::collision
