/*
 * Computes one shake as noise times a strength that UpdateShake raises, holds or lowers. The
 * sustain flag and the two durations decide which, and the state queries derive from them.
 */
#include "game/player/camera_shake_instance.h"

#include "engine/base/random.h"

namespace Vantor::Camera::Shaker {

// A random start in the noise keeps shakes from moving alike.
CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness)
    : Magnitude(magnitude), Roughness(roughness), tick(static_cast<float>(RandomInt(-100, 100))) {}

CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime)
    : CameraShakeInstance(magnitude, roughness) {
    fadeInDuration = fadeInTime;
    fadeOutDuration = fadeOutTime;
    // Without a fade-in it starts at full strength and already fading out.
    sustain = fadeInTime > 0;
    currentFadeTime = sustain ? 0 : 1;
}

Vec3 CameraShakeInstance::UpdateShake() {
    const Vec3 amt = Vec3(PerlinNoise(tick, 0), PerlinNoise(0, tick), PerlinNoise(tick, tick)) - 0.5f;
    if (IsFadingIn()) {
        // A fade-in of 0.1 s with frames of 0.02 s adds 0.2 a call. IsFadingIn demands a positive
        // duration, so this never divides by zero.
        currentFadeTime += FrameTime() / fadeInDuration;
    } else if (fadeOutDuration) {
        sustain = false;
        currentFadeTime -= FractionOf(FrameTime(), *fadeOutDuration);
    }
    currentFadeTime = Clamp01(currentFadeTime);
    tick += FrameTime() * Roughness * ScaleRoughness * (sustain ? 1 : currentFadeTime);
    return amt * (Magnitude * ScaleMagnitude * currentFadeTime);
}

void CameraShakeInstance::StartFadeIn(float fadeInTime) {
    if (fadeInTime == 0) currentFadeTime = 1;
    fadeInDuration = fadeInTime;
    fadeOutDuration.reset();
    sustain = true;
}

// Fades from the present strength, not from 1. Clearing fadeInDuration and sustain abandons a
// fade-in that is still running.
void CameraShakeInstance::StartFadeOut(float fadeOutTime) {
    if (fadeOutTime == 0) currentFadeTime = 0;
    fadeInDuration = 0;
    fadeOutDuration = fadeOutTime;
    sustain = false;
}

CameraShakeState CameraShakeInstance::CurrentState() const {
    if (IsFadingIn()) return CameraShakeState::FadingIn;
    if (IsFadingOut()) return CameraShakeState::FadingOut;
    return IsShaking() ? CameraShakeState::Sustained : CameraShakeState::Inactive;
}

CameraShakeInstance CameraShakePresets::Scare() {
    CameraShakeInstance shake(3, 3, 0.1f, 2);
    shake.PositionInfluence = {0.15f, 0.15f, 0};
    shake.RotationInfluence = {1, 1, 1};
    return shake;
}

}  // namespace Vantor::Camera::Shaker
