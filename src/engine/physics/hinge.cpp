/*
 * Holds a hinge's settings and passes them to a `Pivot` in the simulation, which exists only while
 * the body has a rigid. Settings changed before then are merely stored, and `Link` applies them
 * all when it creates the pivot. Angles are measured from the local rotation recorded at creation.
 */
#include "engine/physics/hinge.h"

#include "engine/physics/mirror.h"
#include "engine/physics/pivot.h"
#include "engine/scene/type.h"

namespace engine {

using namespace collision;

void Hinge::Limits::Describe(Type<Limits>& type) {
    type.Field("min", &Limits::min);
    type.Field("max", &Limits::max);
}

void Hinge::Motor::Describe(Type<Motor>& type) {
    type.Field("speed", &Motor::speed);
    type.Field("force", &Motor::force);
}

Hinge::Hinge() = default;
Hinge::~Hinge() = default;

void Hinge::Describe(Type<Hinge>& type) {
    type.CreateEarly();
    type.Field("anchor", &Hinge::anchor);
    type.Field("axis", &Hinge::axis);
    type.Field("limits", &Hinge::GetLimits, &Hinge::SetLimits);
    type.Field("useLimits", &Hinge::UsesLimits, &Hinge::SetUseLimits);
    type.Field("motor", &Hinge::GetMotor, &Hinge::SetMotor);
    type.Field("useMotor", &Hinge::UsesMotor, &Hinge::SetUseMotor);
    type.State("angle", &Hinge::Angle);
}

float Hinge::Angle() const {
    // Takes only the part of the turn about the axis. At 90 degrees both `atan2` arguments are
    // about 0.707, giving 2 * 45; the negated quaternion gives -270, which `DeltaAngle` wraps to
    // the same 90.
    const Quat turn = Inverse(rest) * Object().LocalRotation();
    return DeltaAngle(0, Degrees(2 * std::atan2(Dot({turn.x, turn.y, turn.z}, Normalized(axis)), turn.w)));
}

void Hinge::OnCreate() {
    if (Normalized(axis) == Vec3()) throw ContentError("its axis has no direction");
    // Recorded before attaching, since `Link` seats the pivot by it.
    rest = Object().LocalRotation();
    Attach(nullptr);
}

void Hinge::Link() {
    Rigid* rigid = RigidOf(body);
    // Calling it again while linked changes nothing.
    if (pivot || !rigid) return;
    pivot = std::make_unique<Pivot>(Mirror::Get().space.dynamics, *rigid, ToBullet(anchor * Object().Scale()),
                                    ToBullet(axis).normalized(), ToBullet(RestInWorld()));
    ApplySettings();
}

void Hinge::Unlink() {
    pivot.reset();
}

void Hinge::Reseat() {
    if (pivot) pivot->Seat(ToBullet(RestInWorld()));
}

void Hinge::ApplySettings() {
    if (!pivot) return;
    // Limits given in reverse are sorted: 90 and -30 become -30 to 90.
    const auto [low, high] = std::minmax(limits.min, limits.max);
    pivot->Limit(useLimits ? std::optional(Pivot::Range{Radians(low), Radians(high)}) : std::nullopt);
    // The pivot takes an impulse per step, so torque is multiplied by the step's duration.
    // Direction comes from the speed's sign alone, and zero impulse switches the motor off.
    pivot->Drive(Radians(motor.speed), useMotor ? std::abs(motor.force) * physicsStep : 0);
}

Quat Hinge::RestInWorld() const {
    const Ref<SceneObject> parent = Object().Parent();
    // Uses the parent's present rotation, so the zero angle turns with the parent.
    return parent ? parent->Rotation() * rest : rest;
}

}  // namespace engine
