/*
 * Keeps one Bullet body in step with an object built from a changing list of parts. A change of
 * parts empties the compound and marks it, and nothing collides with the body until `Reshape` has
 * rebuilt shape, centre of mass and inertia. `BeforeStep` stores the pose and damps the
 * velocities; `AfterStep` then lets the pivot correct the result, or repeats the motion against
 * walls. Bullet's transform sits at the centre of mass while `previous` is an object pose, so
 * `centerOfMass` converts between them.
 */
#include "engine/physics/rigid.h"

#include <utility>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/pivot.h"
#include "engine/physics/space.h"

namespace engine::collision {
namespace {

constexpr float leastMass = 1e-3f;
/// Per kilogram. The solver cannot hold a body that spins far more easily about one axis than about another.
constexpr btScalar leastInertia = 4e-4;
constexpr btScalar leastInertiaRatio = 0.15;
constexpr btScalar maxSpin = 20;  ///< Radians a second.
constexpr btScalar sleepSpeed = 0.08;
constexpr btScalar sleepSpin = 0.25;
/// The share of a part's thickness that may never enter a wall. The rest may, which is what makes the contact.
constexpr btScalar coreShare = 0.8;
constexpr int maxSlides = 3;

// An eighth of the volume of the part's bounding box. Only shares of a total are taken from it, so
// the factor cancels.
btScalar Bulk(const Proxy& part) {
    const btVector3 half = part.shape.HalfSize();
    return half.x() * half.y() * half.z();
}

/// About the axes of the body, through `center`.
btVector3 UnitInertia(const Proxy& part, const btVector3& center) {
    btVector3 own;
    part.shape.geometry->calculateLocalInertia(1, own);
    const btMatrix3x3& turn = part.inCarrier.getBasis();
    const btVector3 arm = part.inCarrier.getOrigin() - center;
    btVector3 inertia;
    // The first term is the diagonal of the turned inertia, the rest the parallel axis theorem: an
    // arm of (3, 0, 0) adds 0 about x and 9 about y and z.
    for (int i = 0; i < 3; ++i) inertia[i] = (turn[i] * turn[i]).dot(own) + arm.length2() - arm[i] * arm[i];
    return inertia;
}

}  // namespace

Rigid::Rigid(Space& within, Body& component, const BodySettings& initial, const btTransform& pose)
    : owner(component), space(within), previous(pose) {
    body.setCenterOfMassTransform(pose);
    // Must precede `addRigidBody`, which would otherwise give the body the world's gravity in
    // place of its own.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setFriction(friction);
    body.setSleepingThresholds(sleepSpeed, sleepSpin);
    Configure(initial);
    space.dynamics.World().addRigidBody(&body);
    space.rigids.push_back(this);
}

Rigid::~Rigid() {
    std::erase(space.rigids, this);
    space.dynamics.World().removeRigidBody(&body);
}

void Rigid::Configure(const BodySettings& changed) {
    settings = changed;
    ApplyMass();
    Wake();
}

void Rigid::ApplyMass() {
    // Bullet takes a mass of zero for a static body.
    const btScalar mass = std::max(settings.mass, leastMass);
    // Bullet stores a zero inertia as a zero inverse, so no torque can turn the body. Spin it
    // already had would go on, hence the reset below.
    body.setMassProps(mass, settings.freezeRotation ? zero : inertiaPerKilogram * mass);
    body.updateInertiaTensor();
    body.setGravity(settings.useGravity ? space.gravity : zero);
    if (settings.freezeRotation) body.setAngularVelocity(zero);
}

void Rigid::AddPart(Proxy& part) {
    parts.push_back(&part);
    ClearShape();
}

void Rigid::RemovePart(Proxy& part) {
    std::erase(parts, &part);
    ClearShape();
}

void Rigid::ClearShape() {
    // Until `Reshape` the compound stays empty, so further changes of parts have nothing to clear.
    if (std::exchange(misshapen, true)) return;
    space.dynamics.ForgetContacts(body);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
}

bool Rigid::Reshape() {
    if (!std::exchange(misshapen, false)) return false;
    // Read before `centerOfMass` changes, because `Pose` depends on it.
    const btTransform pose = Pose();
    btScalar bulk = 0;
    for (const Proxy* part : parts) bulk += Bulk(*part);
    centerOfMass = inertiaPerKilogram = zero;
    // Parts count as equally dense: bulks 1 and 3 at x = 0 and x = 4 put the centre at 3. Without
    // parts no division happens and the centre stays zero.
    for (const Proxy* part : parts) centerOfMass += part->inCarrier.getOrigin() * (Bulk(*part) / bulk);
    for (const Proxy* part : parts) {
        inertiaPerKilogram += UnitInertia(*part, centerOfMass) * (Bulk(*part) / bulk);
        compound.addChildShape(Translation(-centerOfMass) * part->inCarrier, part->shape.geometry.get());
    }
    // Inertias of 0.02, 1 and 1 become 0.15, 1 and 1.
    const btScalar least = btMax(leastInertia, inertiaPerKilogram[inertiaPerKilogram.maxAxis()] * leastInertiaRatio);
    inertiaPerKilogram.setMax({least, least, least});
    compound.recalculateLocalAabb();
    // Moves Bullet's origin to the new centre, so that the object itself stays put.
    body.setCenterOfMassTransform(pose * Translation(centerOfMass));
    ApplyMass();
    Wake();
    return true;
}

btTransform Rigid::PoseAt(btScalar fraction) const {
    const btTransform& now = body.getWorldTransform();
    // The centre of mass goes in a straight line and the object turns about it. Blending the
    // object's origin would pull a tumbling body off its path.
    const btVector3 center = (previous * centerOfMass).lerp(now.getOrigin(), fraction);
    return btTransform(previous.getRotation().slerp(now.getRotation(), fraction), center) * Translation(-centerOfMass);
}

void Rigid::Teleport(const btTransform& pose) {
    // A body that is only turned, as a held prop is each frame, keeps gliding between its last two places.
    const bool onlyTurned = pose.getOrigin().distance(Pose().getOrigin()) < touchDistance;
    body.setCenterOfMassTransform(pose * Translation(centerOfMass));
    if (onlyTurned && pivot) pivot->Enforce();
    previous = onlyTurned && !pivot ? btTransform(pose.getBasis(), previous.getOrigin()) : Pose();
    Wake();
}

void Rigid::Carry(const btTransform& change) {
    const btVector3 start = body.getCenterOfMassPosition();
    const btTransform carried = change * body.getWorldTransform();
    // Repeated products drift from unit length, so the rotation is normalized.
    body.setCenterOfMassTransform(btTransform(carried.getRotation().normalized(), carried.getOrigin()));
    previous = change * previous;
    if (!pivot && !settings.useGravity) StopAtWalls(body.getCenterOfMassPosition() - start);
    Wake();
}

void Rigid::BeforeStep(btScalar duration) {
    if (pivot) pivot->FeelCarrying(duration);
    velocityBeforeStep = body.getLinearVelocity();
    if (!body.isActive()) return;
    previous = Pose();
    // Dividing can't reverse the motion, however strong the drag: drag 2 over 0.02 s divides by
    // 1.04.
    body.setLinearVelocity(velocityBeforeStep / (1 + settings.drag * duration));
    const btVector3 spin = body.getAngularVelocity() / (1 + settings.angularDrag * duration);
    // A spin of 40 is halved; up to 20 the factor is 1, and a spin of zero divides by 20, not by
    // zero.
    body.setAngularVelocity(spin * (maxSpin / btMax(spin.length(), maxSpin)));
}

void Rigid::AfterStep() {
    if (pivot) return pivot->Enforce();
    StopAtWalls(body.getCenterOfMassPosition() - previous * centerOfMass);
}

/// Makes a motion again so that the core of each part slides along walls and doors instead of entering them. Bullet's
/// own continuous detection leaves compounds out.
void Rigid::StopAtWalls(btVector3 motion) {
    // The body is already at the end of the motion, so the sweep starts back at `-motion`.
    auto touch = SweepCores(-motion, motion);
    if (!touch) return;
    body.translate(-motion);
    for (int slide = 0; touch && slide < maxSlides; ++slide) {
        const btVector3 free = motion.normalized() * touch->distance;
        body.translate(free);
        motion -= free;
        // Drops what leads into the wall: (1.5, 0, -2) left over at a wall facing +z becomes (1.5,
        // 0, 0).
        motion -= touch->normal * motion.dot(touch->normal);
        touch = SweepCores(zero, motion);
    }
    // If the last slide still ends in a touch, the remaining motion is given up.
    if (!touch) body.translate(motion);
}

/// Starts `offset` from where the body is.
std::optional<Touch> Rigid::SweepCores(const btVector3& offset, const btVector3& motion) const {
    const btScalar length = motion.length();
    std::optional<Touch> first;
    for (const Proxy* part : parts) {
        const btVector3 half = part->shape.HalfSize();
        const btSphereShape sphere(half[half.minAxis()] * coreShare);
        // Also keeps the division by `length` below from meeting zero. A part 0.5 thick has a core
        // of radius 0.2, so moves under 0.1 are not swept.
        if (length < sphere.getRadius() / 2) continue;
        const Placed core{&sphere, Translation(Pose() * part->inCarrier.getOrigin() + offset)};
        const Box region = Swept(core.Bounds(), motion);
        space.solids.Within(region, [&](const Proxy& wall) {
            // Other loose bodies are passed over unless they hang on a pivot, as doors do.
            if ((wall.role.carrier && !wall.role.carrier->pivot) || !Collide(*part, wall)) return;
            ForEachPiece(wall.placed, region, [&](const Placed& piece) {
                if (const auto touch = Sweep(core, motion / length, first ? first->distance : length, 0, piece))
                    first = touch;
            });
        });
    }
    return first;
}

}  // namespace engine::collision
