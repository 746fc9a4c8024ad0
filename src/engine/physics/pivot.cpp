#include "engine/physics/pivot.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/rigid.h"

namespace engine::collision {
namespace {

const btVector3 hingeAxis{0, 0, 1};
/// Bullet heeds a limit only once it is passed, so its limits lie this much inside ours.
constexpr btScalar limitInset = 1e-4;
/// Frames and steps do not keep pace, so the speed at which a hinge is carried has to be smoothed.
constexpr btScalar carrySmoothing = 0.15;
/// Metres a second; anything faster is a jump to another place.
constexpr btScalar maxCarrySpeed = 25;
constexpr btScalar faintestJolt = 1e-4;

}  // namespace

Pivot::Pivot(Dynamics& world, Rigid& body, const btVector3& anchor, const btVector3& axis, const btQuaternion& rest)
    : dynamics(world),
      rigid(body),
      inBody(shortestArcQuat(hingeAxis, axis), anchor - body.CenterOfMass()),
      constraint(body.Bullet(), world.Ground(), inBody, inBody) {
    Seat(rest);
    lastAnchor = inWorld.getOrigin();
    dynamics.World().addConstraint(&constraint);
    rigid.pivot = this;
}

Pivot::~Pivot() {
    rigid.pivot = nullptr;
    dynamics.World().removeConstraint(&constraint);
}

void Pivot::Seat(const btQuaternion& rest) {
    inWorld = btTransform(rest * inBody.getRotation(), rigid.Bullet().getWorldTransform() * inBody.getOrigin());
    constraint.setFrames(inBody, inWorld);
}

void Pivot::Limit(std::optional<Range> range) {
    limits = range;
    if (limits) {
        const btScalar inset = btMin(limitInset, (limits->high - limits->low) / 2);
        constraint.setLimit(limits->low + inset, limits->high - inset);
    } else {
        constraint.setLimit(1, -1);  // An empty range is how Bullet is told that there is none.
    }
    rigid.Wake();
}

void Pivot::Drive(btScalar speed, btScalar maxImpulse) {
    constraint.enableAngularMotor(maxImpulse > 0, speed, maxImpulse);
    rigid.Wake();
}

void Pivot::FeelCarrying(btScalar duration) {
    const btVector3 measured = (inWorld.getOrigin() - lastAnchor) / duration;
    lastAnchor = inWorld.getOrigin();
    if (measured.length() > maxCarrySpeed) return;
    const btVector3 jolt = (measured - carryVelocity) * carrySmoothing;
    carryVelocity += jolt;
    if (jolt.length() < faintestJolt) return;
    rigid.Bullet().setLinearVelocity(rigid.Bullet().getLinearVelocity() - jolt);
    rigid.Wake();
}

void Pivot::Enforce() {
    btRigidBody& body = rigid.Bullet();
    const btVector3 axis = inWorld.getBasis() * hingeAxis;
    btScalar angle = constraint.getHingeAngle();
    btScalar speed = body.getAngularVelocity().dot(axis);
    if (limits) {
        const btScalar middle = (limits->low + limits->high) / 2;
        const btScalar free = middle + btNormalizeAngle(angle - middle);
        angle = btClamped(free, limits->low, limits->high);
        if ((free - angle) * speed > 0) speed = 0;
    }
    body.setCenterOfMassTransform(inWorld * btTransform(btQuaternion(hingeAxis, angle)) * inBody.inverse());
    body.setAngularVelocity(axis * speed);
    body.setLinearVelocity((axis * speed).cross(body.getCenterOfMassPosition() - inWorld.getOrigin()));
}

}  // namespace engine::collision
