/*
 * Keeps a body's settings and hands velocities and forces to its Bullet body, which exists only
 * while it is simulated. Whatever sets it in motion goes through Simulated first, so that a change
 * still queued with the mirror is worked off beforehand, and wakes the body afterwards. Without a
 * rigid, settings are merely stored, pushes do nothing and the velocity reads as zero.
 */
#include "engine/physics/body.h"

#include "engine/physics/mirror.h"
#include "engine/physics/rigid.h"
#include "engine/scene/type.h"

namespace engine {

using namespace collision;

namespace {

void Push(Rigid& rigid, btVector3 force, const btVector3& arm, ForceKind kind) {
    btRigidBody& body = rigid.Bullet();
    // Returns before the wake-up, so a force of zero leaves a resting body asleep.
    if (force.isZero()) return;
    // Cancels Bullet's division by mass: an acceleration of 10 on 2 kg becomes a force of 20.
    if (kind == ForceKind::Acceleration || kind == ForceKind::VelocityChange) force *= body.getMass();
    if (kind == ForceKind::Force || kind == ForceKind::Acceleration) {
        body.applyForce(force, arm);
    } else {
        body.applyImpulse(force, arm);
    }
    rigid.Wake();
}

}  // namespace

void Body::Describe(Type<Body>& type) {
    type.CreateEarly();
    type.Field("mass", &Body::Mass, &Body::SetMass);
    type.Field("drag", &Body::Drag, &Body::SetDrag);
    type.Field("angularDrag", &Body::AngularDrag, &Body::SetAngularDrag);
    type.Field("useGravity", &Body::UsesGravity, &Body::SetUseGravity);
    type.Field("kinematic", &Body::IsKinematic, &Body::SetKinematic);
    type.Field("freezeRotation", &Body::IsRotationFrozen, &Body::SetRotationFrozen);
    type.State("velocity", &Body::Velocity);
    type.State("isAwake", &Body::IsAwake);
    type.Operation("SetKinematic", &Body::SetKinematic);
    type.Operation("SetUseGravity", &Body::SetUseGravity);
    type.Operation("SetVelocity", &Body::SetVelocity);
}

void Body::SetKinematic(bool on) {
    if (std::exchange(kinematic, on) == on) return;
    // Leaving drops the rigid at once, while joining waits in the mirror's queue.
    kinematic ? LeaveSimulation() : MarkChanged();
}

void Body::ApplySettings() {
    if (rigid) rigid->Configure(settings);
}

Rigid* Body::Simulated() {
    if (queued) Mirror::Get().Flush();
    return rigid.get();
}

Vec3 Body::Velocity() const {
    return rigid ? FromBullet(rigid->Bullet().getLinearVelocity()) : Vec3();
}

void Body::SetVelocity(Vec3 velocity) {
    if (!Simulated()) return;
    rigid->Bullet().setLinearVelocity(ToBullet(velocity));
    // Bullet does not move a sleeping body, even one that has been given a velocity.
    rigid->Wake();
}

void Body::SetAngularVelocity(Vec3 spin) {
    if (!Simulated() || settings.freezeRotation) return;
    rigid->Bullet().setAngularVelocity(ToBullet(spin));
    rigid->Wake();
}

bool Body::IsAwake() const {
    return rigid && rigid->Bullet().isActive();
}

void Body::AddForce(Vec3 force, ForceKind kind) {
    if (Simulated()) Push(*rigid, ToBullet(force), zero, kind);
}

void Body::AddForceAt(Vec3 force, Vec3 point, ForceKind kind) {
    if (Simulated()) Push(*rigid, ToBullet(force), ToBullet(point) - rigid->Bullet().getCenterOfMassPosition(), kind);
}

void Body::AddExplosionForce(float force, Vec3 center, float radius, float lift) {
    if (!Simulated()) return;
    btVector3 low, high;
    rigid->Bullet().getAabb(low, high);
    // A center inside the box is its own nearest point, which gives full strength.
    const Vec3 nearest = glm::clamp(center, FromBullet(low), FromBullet(high));
    // Fades with the distance to the box, not to the centre of mass: 1 m away with a radius of 4
    // leaves 0.75. A radius of 0 or less means full strength at any distance.
    const float strength = radius > 0 ? Clamp01(1 - Distance(center, nearest) / radius) : 1;
    // The lift tilts only the direction; the fading and the point of attack still go by the real
    // center.
    const Vec3 away = Normalized(FromBullet(rigid->Bullet().getCenterOfMassPosition()) - (center - axis::up * lift));
    AddForceAt(away * force * strength, nearest);
}

}  // namespace engine
