/*
 * Describes the fields of each collider type and makes its shape from them at the object's scale.
 * Colliders with triangle surfaces look them up by asset in the space, so that one search tree
 * serves them all. An empty `Shape` is the answer when nothing can be made.
 */
#include "engine/physics/shapes.h"

#include "engine/model/terrain_map.h"
#include "engine/physics/mirror.h"
#include "engine/scene/type.h"

namespace engine {

using namespace collision;

namespace {

/// `triangles` is called only if no other collider has the asset's surface already.
template <class Triangles>
std::shared_ptr<Surface> SharedSurface(const void* asset, Triangles triangles) {
    // Held weakly, so the surface goes when its last user does. The entry then stays behind and is
    // filled again on the next request.
    std::weak_ptr<Surface>& known = Mirror::Get().space.surfaces[asset];
    std::shared_ptr<Surface> surface = known.lock();
    if (!surface) {
        // A mesh returned by value lives as long as this reference.
        const Mesh& mesh = triangles();
        known = surface = std::make_shared<Surface>(mesh.positions, mesh.indices);
    }
    return surface;
}

}  // namespace

void BoxShape::Describe(Type<BoxShape>& type) {
    type.Extends<Collider>();
    type.Field("center", &BoxShape::center);
    type.Field("size", &BoxShape::size);
}

Shape BoxShape::MakeShape(Vec3 scale, bool) const {
    return MakeBox(center * scale, size * scale);
}

void SphereShape::Describe(Type<SphereShape>& type) {
    type.Extends<Collider>();
    type.Field("center", &SphereShape::center);
    type.Field("radius", &SphereShape::radius);
}

Shape SphereShape::MakeShape(Vec3 scale, bool) const {
    const Vec3 stretch = glm::abs(scale);
    // Radius 0.5 at scale (1, -3, 2) gives 1.5.
    return MakeSphere(center * scale, radius * std::max({stretch.x, stretch.y, stretch.z}));
}

void CapsuleShape::Describe(Type<CapsuleShape>& type) {
    type.Extends<Collider>();
    type.Field("center", &CapsuleShape::center);
    type.Field("radius", &CapsuleShape::radius);
    type.Field("height", &CapsuleShape::height);
    type.Field("along", &CapsuleShape::along);
}

Shape CapsuleShape::MakeShape(Vec3 scale, bool) const {
    const Vec3 stretch = glm::abs(scale);
    const int lengthwise = static_cast<int>(along);
    // The larger factor across the axis. For Y at scale (2, 3, 1), radius 0.5 becomes 1 and height
    // 2 becomes 6.
    const float girth = std::max(stretch[(lengthwise + 1) % 3], stretch[(lengthwise + 2) % 3]);
    return MakeCapsule(center * scale, radius * girth, height * stretch[lengthwise], lengthwise);
}

void MeshShape::Describe(Type<MeshShape>& type) {
    type.Extends<Collider>();
    type.Field("mesh", &MeshShape::mesh);
    type.Field("convex", &MeshShape::convex);
}

Shape MeshShape::MakeShape(Vec3 scale, bool loose) const {
    if (!mesh || mesh->indices.size() < 3) return {};
    if (convex || loose) return MakeHull(mesh->positions, scale);
    // The spelled-out return type keeps the lambda from copying the mesh.
    return MakeSurface(SharedSurface(mesh.Get(), [this]() -> const Mesh& { return *mesh; }), scale);
}

void TerrainShape::Describe(Type<TerrainShape>& type) {
    type.Extends<Collider>();
    type.Field("map", &TerrainShape::map);
}

Shape TerrainShape::MakeShape(Vec3 scale, bool loose) const {
    if (!map || loose) return {};
    return MakeSurface(SharedSurface(map.Get(), [this] { return map->Triangles(); }), scale);
}

float MeshVolume(const Mesh& mesh, Vec3 scale) {
    // For a closed mesh any origin gives the same sum, but a near one loses less to rounding.
    const auto corner = [&](size_t i) { return (mesh.positions[mesh.indices[i]] - mesh.bounds.Center()) * scale; };
    float volume = 0;
    // Adds signed tetrahedra, so parts outside the mesh cancel out. The sign of the total depends
    // on the winding and on mirroring, hence `abs`.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return std::abs(volume);
}

}  // namespace engine
