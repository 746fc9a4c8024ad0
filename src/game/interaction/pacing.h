#pragma once

#include "game/prelude.h"

/// Handling is tuned in frames of this many seconds, and feels the same however long the real ones are.
inline constexpr float tunedFrame = 1.0f / 60;

/// The length of this frame, in tuned frames.
inline float TunedFrames() {
    return FrameTime() / tunedFrame;
}

/// This frame's movement towards `target`, by a spring of `smoothing` tuned frames that starts from rest in each.
float EaseFromRest(float current, float target, float smoothing);

/// Makes look input into the turning of an object that is held before the camera.
struct Turning {
    struct Feel {
        float speed;  ///< Degrees per unit of input.
        float deadzone;
        float smoothing;  ///< Frames.
    };

    Vec2 rotateValue, smoothRotation, rotationVelocity;

    /// `weight` is `TunedFrames()` for a stick, whose input is a rate, and 1 for a distance moved.
    void Follow(Vec2 input, float weight, Feel feel);
    /// About the viewer's up axis, and then its right.
    void Turn(SceneObject& object, const SceneObject& viewer, bool sideways = true, bool upwards = true) const;
};
