#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/asset.h"

/// Dimensions are in the object's own units and grow with its scale. They are read when the collider is first used.
namespace engine {

struct Mesh;
class TerrainMap;

class BoxShape : public Collider {
public:
    Vec3 center;
    Vec3 size{1, 1, 1};

    static void Describe(Type<BoxShape>& type);

private:
    collision::Shape MakeShape(Vec3 scale, bool loose) const override;
};

/// Stays round: the largest factor of the scale counts.
class SphereShape : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;

    static void Describe(Type<SphereShape>& type);

private:
    collision::Shape MakeShape(Vec3 scale, bool loose) const override;
};

class CapsuleShape : public Collider {
public:
    enum class Axis { X, Y, Z };

    Vec3 center;
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
    Axis along = Axis::Y;

    static void Describe(Type<CapsuleShape>& type);

private:
    collision::Shape MakeShape(Vec3 scale, bool loose) const override;
};

/// A mesh's triangles, solid from both sides, or their convex hull.
class MeshShape : public Collider {
public:
    Asset<Mesh> mesh;
    bool convex = false;  ///< A part of a loose body is always convex.

    static void Describe(Type<MeshShape>& type);

private:
    collision::Shape MakeShape(Vec3 scale, bool loose) const override;
};

/// The ground of a height map. It cannot be part of a loose body.
class TerrainShape : public Collider {
public:
    Asset<TerrainMap> map;

    static void Describe(Type<TerrainShape>& type);

private:
    collision::Shape MakeShape(Vec3 scale, bool loose) const override;
};

/// Cubic metres inside a closed mesh.
float MeshVolume(const Mesh& mesh, Vec3 scale);

}  // namespace engine
