/*
 * Gives out the shapes of scenery as plain triangles and reports its pieces to
 * `Physics::onSceneryChanged`. Both searches flush the mirror first and then pick scenery from the
 * solids, since that tree also holds parts of bodies. Convex pieces go through a point outline and
 * a hull, while triangles pass straight through.
 */
#include "engine/physics/scenery.h"

#include <BulletCollision/CollisionShapes/btPolyhedralConvexShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/mirror.h"
#include "engine/physics/physics.h"

namespace engine {

using namespace collision;

namespace {

/// Points whose hull is, or for a round shape is close to, a convex shape.
btAlignedObjectArray<btVector3> Outline(const btCollisionShape& shape) {
    btAlignedObjectArray<btVector3> points;
    if (shape.isPolyhedral()) {
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(shape);
        for (int i = 0; i < polyhedron.getNumVertices(); ++i) polyhedron.getVertex(i, points.expand());
    } else {
        // Samples points on the curved surface, so the outline lies slightly inside the real
        // shape.
        btShapeHull hull(static_cast<const btConvexShape*>(&shape));
        hull.buildHull(0);
        for (int i = 0; i < hull.numVertices(); ++i) points.push_back(hull.getVertexPointer()[i]);
    }
    return points;
}

void AppendTriangles(const Placed& piece, std::vector<Vec3>& corners) {
    const auto append = [&](const btVector3& corner) { corners.push_back(FromBullet(piece.pose * corner)); };
    if (piece.shape->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        return void(std::ranges::for_each(static_cast<const btTriangleShape*>(piece.shape)->m_vertices1, append));
    }
    const auto points = Outline(*piece.shape);
    // The call below takes the address of the first point, which an empty array lacks.
    if (points.size() == 0) return;
    btConvexHullComputer hull;
    hull.compute(&points[0].x(), sizeof(btVector3), points.size(), 0, 0);
    // The hull's own vertices are rounded, by centimetres on a wide floor.
    const auto exact = [&](int vertex) { return points[hull.original_vertex_index[vertex]]; };
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* first = &hull.edges[hull.faces[face]];
        const int apex = first->getSourceVertex();
        // Fans the face out from `apex`: corners A, B, C, D give A B C and A C D. The walk stops
        // at the edge that leads back to `apex`.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex;
             edge = edge->getNextEdgeOfFace()) {
            for (const int vertex : {apex, edge->getSourceVertex(), edge->getTargetVertex()}) append(exact(vertex));
        }
    }
}

}  // namespace

std::vector<Vec3> SceneryTriangles(const Bounds& region, LayerMask layers) {
    std::vector<Vec3> corners;
    Mirror::Get().Flush().solids.Within(ToBullet(region), [&](const Proxy& proxy) {
        if (!proxy.role.scenery || !layers.Has(proxy.role.layer)) return;
        // Pieces are picked by the region but not clipped to it, so corners may lie outside.
        ForEachPiece(proxy.placed, ToBullet(region), [&](const Placed& piece) { AppendTriangles(piece, corners); });
    });
    return corners;
}

void AnnounceAllScenery() {
    // A box of this size takes in the whole tree.
    Mirror::Get().Flush().solids.Within(Box::FromCR(zero, BT_LARGE_FLOAT), [](const Proxy& proxy) {
        if (proxy.role.scenery) Physics::Get().onSceneryChanged(FromBullet(proxy.bounds), proxy.role.layer);
    });
}

void AnnounceSceneryChanges() {
    Mirror::Get().FlushScenery();
}

}  // namespace engine
