#include "engine/physics/socket.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/rigid.h"

namespace engine::collision {
namespace {

constexpr int solverIterations = 30;
constexpr int firstAngularAxis = 3;
/// The share of a gap in the joint that one step closes.
constexpr btScalar gapCorrection = 0.7;
/// Newton metres for each kilogram of the limb. Without it a corpse twitches and rocks for ever.
constexpr btScalar stiffness = 0.12;

btTransform FromCenterOfMass(const Rigid& rigid, const btTransform& frame) {
    return Translation(-rigid.CenterOfMass()) * frame;
}

}  // namespace

Socket::Socket(Dynamics& world, Rigid& held, const btTransform& inLimb, Rigid& parent, const btTransform& inParent,
               btVector3 low, btVector3 high)
    : dynamics(world),
      limb(held),
      constraint(limb.Bullet(), parent.Bullet(), FromCenterOfMass(limb, inLimb), FromCenterOfMass(parent, inParent)) {
    // An animation may have left the limb beyond its limits, and snapping it back would fling the body.
    const btVector3 angles(constraint.getAngle(0), constraint.getAngle(1), constraint.getAngle(2));
    low.setMin(angles);
    high.setMax(angles);
    constraint.setAngularLowerLimit(low);
    constraint.setAngularUpperLimit(high);
    for (int axis = firstAngularAxis; axis < firstAngularAxis + 3; ++axis) {
        constraint.enableMotor(axis, true);
        constraint.setMaxMotorForce(axis, stiffness * limb.Bullet().getMass());
    }
    for (int axis = 0; axis < firstAngularAxis; ++axis)
        constraint.setParam(BT_CONSTRAINT_STOP_ERP, gapCorrection, axis);
    constraint.setOverrideNumSolverIterations(solverIterations);
    dynamics.World().addConstraint(&constraint);
    limb.heldBy = &parent;
}

Socket::~Socket() {
    limb.heldBy = nullptr;
    dynamics.World().removeConstraint(&constraint);
}

}  // namespace engine::collision
