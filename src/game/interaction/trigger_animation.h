#pragma once

#include "engine/physics/listeners.h"
#include "game/prelude.h"

/// Plays an object's default clip, and a sound, the first time that the player walks in.
class TriggerAnimation : public Component, public TriggerListener {
public:
    Ref<SceneObject> AnimationObject;
    Asset<AudioClip> AnimationSound;
    float Volume = 0.5f;
    bool is2D = false;

    bool isPlayed = false;

    static void Describe(Type<TriggerAnimation>& type);

    void OnTriggerEnter(Collider& other) override;
};
