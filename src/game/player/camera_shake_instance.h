#pragma once

#include "game/prelude.h"

namespace Vantor::Camera::Shaker {

enum class CameraShakeState { FadingIn, FadingOut, Sustained, Inactive };

/// One wobble of smooth noise that fades in and out. Durations are seconds.
class CameraShakeInstance {
public:
    float Magnitude;
    float Roughness;         ///< How fast the noise runs.
    Vec3 PositionInfluence;  ///< Metres per unit of wobble.
    Vec3 RotationInfluence;  ///< Degrees.
    bool DeleteOnInactive = true;
    float ScaleRoughness = 1;
    float ScaleMagnitude = 1;

    /// Fades out as soon as it has faded in.
    CameraShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    /// Lasts from `StartFadeIn` to `StartFadeOut`.
    CameraShakeInstance(float magnitude, float roughness);

    /// Moves on by a frame and returns the wobble.
    Vec3 UpdateShake();
    void StartFadeIn(float fadeInTime);
    void StartFadeOut(float fadeOutTime);

    float NormalizedFadeTime() const { return currentFadeTime; }
    bool IsShaking() const { return currentFadeTime > 0 || sustain; }
    bool IsFadingOut() const { return !sustain && currentFadeTime > 0; }
    bool IsFadingIn() const { return sustain && currentFadeTime < 1 && fadeInDuration > 0; }
    CameraShakeState CurrentState() const;

private:
    float fadeInDuration = 0;
    std::optional<float> fadeOutDuration;  ///< None while it is to last.
    bool sustain = true;
    float currentFadeTime = 0;  ///< Its strength, from 0 to 1.
    float tick;                 ///< Its place in the noise.
};

struct CameraShakePresets {
    static CameraShakeInstance Scare();
};

}  // namespace Vantor::Camera::Shaker
