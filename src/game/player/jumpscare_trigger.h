#pragma once

#include "engine/physics/listeners.h"
#include "game/player/camera_shake_instance.h"

/// A volume that frightens the player once. Times are seconds.
class JumpscareTrigger : public Component, public TriggerListener {
public:
    Ref<ClipPlayer> AnimationObject;
    Asset<AudioClip> JumpscareSound;
    float scareVolume = 0.5f;
    Asset<AudioClip> ScaredBreath;
    float scaredBreathTime = 33;
    bool enableEffects = true;
    float effectsTime = 5;

    bool shakeByPreset = false;  ///< In place of the shake that the fields below describe.
    float magnitude = 3;
    float roughness = 3;
    float startTime = 0.1f;
    float durationTime = 3;
    Vec3 PositionInfluence{0.15f, 0.15f, 0};
    Vec3 RotationInfluence{1};

    bool isPlayed = false;

    static void Describe(Type<JumpscareTrigger>& type);

    void IsPlayed(bool played) { isPlayed = played; }
    void OnTriggerEnter(Collider& other) override;

private:
    Vantor::Camera::Shaker::CameraShakeInstance Shake() const;
};
