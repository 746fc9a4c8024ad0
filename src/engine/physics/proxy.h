#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/geometry.h"
#include "engine/physics/shape.h"
#include "engine/scene/layers.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace engine::collision {

class Rigid;

/// What decides how a collider takes part. To change any of it, a proxy leaves the space and enters it again.
struct Role {
    Layer layer;
    LayerMask partnerLayers;  ///< Its row of the collision matrix.
    bool trigger = false;
    bool scenery = false;      ///< Neither on a body nor a character.
    Body* body = nullptr;      ///< Loose or kinematic.
    Rigid* carrier = nullptr;  ///< The loose body that it is a solid part of.

    bool operator==(const Role&) const = default;
};

/// A collider as the space knows it.
struct Proxy {
    Collider& collider;
    uint32_t id = 0;  ///< Rises in the order in which colliders first enter the space.
    Role role;
    bool watched = false;  ///< By a trigger listener.
    Shape shape;
    Vec3 scale;  ///< That the shape was made for.
    bool shapedLoose = false;
    Placed placed;
    Box bounds;
    btTransform inCarrier = btTransform::getIdentity();
    btDbvtNode* leaf = nullptr;  ///< Set while it is in the space.
    std::unique_ptr<btCollisionObject> fixture;
    std::vector<Proxy*> ignored;
};

/// Whether two colliders notice each other at all.
bool Interact(const Proxy& a, const Proxy& b);
/// Whether the simulation keeps two solid colliders apart.
bool Collide(const Proxy& a, const Proxy& b);

}  // namespace engine::collision
