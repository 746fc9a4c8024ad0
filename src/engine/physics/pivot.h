#pragma once

#include <optional>

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/physics/bullet.h"

namespace engine::collision {

class Dynamics;
class Rigid;

/// Holds a loose body on an axis while it lives. Bullet's constraint lets contacts feel the hinge; being soft, it
/// would let a door sag and overshoot, so the body is also put exactly back on the axis after each step. Radians.
class Pivot {
public:
    struct Range {
        btScalar low;
        btScalar high;
    };

    /// `anchor` and `axis` are in the frame of the body's object, whose rotation at angle 0 is `rest`.
    Pivot(Dynamics& dynamics, Rigid& rigid, const btVector3& anchor, const btVector3& axis, const btQuaternion& rest);
    ~Pivot();

    /// Takes the anchor to where the body now has it.
    void Seat(const btQuaternion& rest);
    void Limit(std::optional<Range> range);
    /// An impulse of 0 lets it swing freely.
    void Drive(btScalar speed, btScalar maxImpulse);

    /// Makes the body lag when the hinge is carried about.
    void FeelCarrying(btScalar duration);
    /// Puts the body on the axis and within the limits.
    void Enforce();

private:
    Dynamics& dynamics;
    Rigid& rigid;
    btTransform inBody;   ///< The hinge's frame, whose z is the axis, from the centre of mass.
    btTransform inWorld;  ///< The same at angle 0.
    btHingeConstraint constraint;
    std::optional<Range> limits;
    btVector3 lastAnchor;
    btVector3 carryVelocity = zero;
};

}  // namespace engine::collision
