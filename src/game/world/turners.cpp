/*
 * Turns objects a little each frame at a speed in degrees a second, timed by each component's own
 * Timekeeper, which is updated before its delta is read.
 */
#include "game/world/turners.h"

#include "engine/scene/type.h"

namespace {

void Turn(SceneObject& object, Vec3 angles) {
    // Multiplying on the right turns the object about its own axes, not its parent's.
    object.SetLocalRotation(object.LocalRotation() * FromEuler(angles));
}

}  // namespace

void Spinner::Describe(Type<Spinner>& type) {
    type.Field("RotateSpeed", &Spinner::RotateSpeed);
    type.State("isSpinning", &Spinner::isSpinning);
}

void Spinner::OnFrame() {
    timekeeper.UpdateTime();
    if (isSpinning) Turn(Object(), {0, 0, -RotateSpeed * timekeeper.deltaTime()});
}

void Rotator::Describe(Type<Rotator>& type) {
    type.Field("rotateAxis", &Rotator::rotateAxis);
    type.Field("rotateSpeed", &Rotator::rotateSpeed);
    type.Field("inverse", &Rotator::inverse);
}

void Rotator::OnFrame() {
    timekeeper.UpdateTime();
    Vec3 angles;
    // The enum value is the index into the vector, so X, Y and Z must keep their order.
    angles[static_cast<int>(rotateAxis)] = (inverse ? -rotateSpeed : rotateSpeed) * timekeeper.deltaTime();
    Turn(Object(), angles);
}
