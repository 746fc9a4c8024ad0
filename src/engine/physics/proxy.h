#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/base/recycled.h"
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

/// A collider as the space knows it. Proxies lie together in memory, in the order their colliders were made.
struct Proxy {
    static void* operator new(size_t size) { return TakeSlabBlock(size); }
    static void operator delete(void* block, size_t size) noexcept { GiveBackSlabBlock(block, size); }

    // What every move reads comes first, so that it takes as few lines of memory as it can: the first two lines hold
    // what decides how it moves, and the pose then fills the next two whole, with the bounds in the fifth.
    Role role;
    btDbvtNode* leaf = nullptr;  ///< Set while it is in the space.
    std::unique_ptr<btCollisionObject> fixture;
    Shape shape;
    Vec3 scale;  ///< That the shape was made for.
    bool shapedLoose = false;
    bool watched = false;  ///< By a trigger listener.
    Placed placed;
    Box bounds;
    // Read by meetings, beside the collider they name.
    uint32_t id = 0;  ///< Rises in the order in which colliders first enter the space.
    std::vector<Proxy*> ignored;
    Collider& collider;
    btTransform inCarrier = btTransform::getIdentity();
};

/// Whether two colliders notice each other at all.
bool Interact(const Proxy& a, const Proxy& b);
/// Whether the simulation keeps two solid colliders apart.
bool Collide(const Proxy& a, const Proxy& b);

}  // namespace engine::collision
