#pragma once

#include <memory_resource>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

/// Queries see every change made so far, and allocate nothing. A cast ignores a collider that it starts inside or
/// touching; of a mesh it ignores only those triangles.
namespace engine {

struct Hit {
    Ref<Collider> collider;  ///< Reads as empty if the hit is kept beyond the collider's life.
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< That the ray or the sphere's centre travelled.

    /// The collider's object, which must still exist.
    SceneObject& Object() const { return collider->Object(); }
};

enum class Triggers { Hit, Skip };

/// In the order in which they first came into the scene. It must not outlive the `Physics` service.
using Colliders = std::pmr::vector<Collider*>;

std::optional<Hit> CastRay(const Ray& ray, float length, LayerMask layers = LayerMask::All(),
                           Triggers triggers = Triggers::Hit);
std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
std::optional<Hit> CastSphere(const Ray& ray, float radius, float length, LayerMask layers = LayerMask::All(),
                              Triggers triggers = Triggers::Hit);

Colliders OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                        Triggers triggers = Triggers::Hit);
Colliders OverlapBox(const Bounds& box, LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);

}  // namespace engine
