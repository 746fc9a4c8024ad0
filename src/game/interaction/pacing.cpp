/*
 * Smooths handling over frames of uneven length, and turns held objects by smoothed look input.
 */
#include "game/interaction/pacing.h"

float EaseFromRest(float current, float target, float smoothing) {
    float velocity = 0;
    const float keptEachFrame = SmoothDamp(1.f, 0.f, velocity, smoothing * tunedFrame, tunedFrame);
    // If one tuned frame keeps 0.9 of the distance, a frame twice as long keeps 0.9 * 0.9 = 0.81.
    return LerpUnclamped(target, current, std::pow(keptEachFrame, TunedFrames()));
}

void Turning::Follow(Vec2 input, float weight, Feel feel) {
    const auto degrees = [&](float amount) {
        // The deadzone is a threshold and is not subtracted: with 0.1, an input of 0.2 counts in
        // full.
        return std::abs(amount) > feel.deadzone ? amount * weight * feel.speed : 0;
    };
    rotateValue = {-degrees(input.x), degrees(input.y)};
    if (FrameTime() > 0) {
        smoothRotation =
            SmoothDamp(smoothRotation, rotateValue, rotationVelocity, FrameTime() * feel.smoothing, FrameTime());
    }
}

void Turning::Turn(SceneObject& object, const SceneObject& viewer, bool sideways, bool upwards) const {
    const Quat yaw = AngleAxis(sideways ? smoothRotation.x : 0, viewer.Up());
    const Quat pitch = AngleAxis(upwards ? smoothRotation.y : 0, viewer.Right());
    // Multiplying from the left turns about the viewer's axes, not the object's own.
    object.SetRotation(glm::normalize(pitch * yaw * object.Rotation()));
}
