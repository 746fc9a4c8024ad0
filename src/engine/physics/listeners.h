#pragma once

#include "engine/base/maths.h"

/// A component that also derives from one of these hears about the colliders on its object and, if that has a `Body`,
/// about all of the body's colliders. It hears while it is disabled too, but not while its object is inactive.
/// A trigger listener must be there by the time its collider is first used.
namespace engine {

class Collider;

/// Both the trigger and its visitor are told, after each physics step. One of the two must be a character or belong to
/// a body. Switching either off counts as leaving; destroying one gives no notice.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// After every step that ends inside, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct Contact {
    Collider& other;
    Vec3 point;
    Vec3 normal;            ///< Out of the other.
    Vec3 relativeVelocity;  ///< Of the other as seen from here, before they met.
};

/// Both sides are told when a loose body begins or ceases to touch something solid.
class ContactListener {
public:
    virtual void OnContactEnter(const Contact& /*contact*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

struct CapsuleHit {
    Collider& other;
    Vec3 point;
    Vec3 normal;         ///< Out of the other.
    Vec3 moveDirection;  ///< A unit vector: the part of the move that was stopped, across or up or down.
};

/// Told at the end of `CharacterCapsule::Move` of everything that it ran into, the ground included.
class CapsuleListener {
public:
    virtual void OnCapsuleHit(const CapsuleHit& hit) = 0;

protected:
    ~CapsuleListener() = default;
};

}  // namespace engine
