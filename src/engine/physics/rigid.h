#pragma once

#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/body_settings.h"
#include "engine/physics/proxy.h"

namespace engine::collision {

class Pivot;
class Space;

/// A loose body, in the simulation while it lives. A pose is that of its object, not of its centre of mass.
class Rigid {
public:
    Rigid(Space& space, Body& owner, const BodySettings& settings, const btTransform& pose);
    /// Its parts must have left the space.
    ~Rigid();

    void Configure(const BodySettings& changed);
    void AddPart(Proxy& part);
    void RemovePart(Proxy& part);
    const std::vector<Proxy*>& Parts() const { return parts; }
    /// Brings the shape and the centre of mass up to date with the parts. Returns whether there was anything to do.
    bool Reshape();

    btTransform Pose() const { return body.getWorldTransform() * Translation(-centerOfMass); }
    /// Between the last two steps.
    btTransform PoseAt(btScalar fraction) const;
    void Teleport(const btTransform& pose);
    /// Moves it along with a parent, without disturbing its own motion.
    void Carry(const btTransform& change);
    void Wake() { body.activate(); }

    void BeforeStep(btScalar duration);
    void AfterStep();

    btRigidBody& Bullet() { return body; }
    const btVector3& CenterOfMass() const { return centerOfMass; }
    const btVector3& VelocityBeforeStep() const { return velocityBeforeStep; }
    /// The body at the top of its chain of ragdoll joints.
    const Rigid& Trunk() const { return heldBy ? heldBy->Trunk() : *this; }

    Body& owner;
    Pivot* pivot = nullptr;
    const Rigid* heldBy = nullptr;

private:
    void ApplyMass();
    void StopAtWalls(btVector3 motion);
    std::optional<Touch> SweepCores(const btVector3& offset, const btVector3& motion) const;
    void ClearShape();

    Space& space;
    BodySettings settings;
    std::vector<Proxy*> parts;
    bool misshapen = true;
    btCompoundShape compound{false};
    btRigidBody body{1, nullptr, &compound};
    btVector3 centerOfMass = zero;
    btVector3 inertiaPerKilogram = zero;
    btTransform previous;
    btVector3 velocityBeforeStep = zero;
};

}  // namespace engine::collision
