#pragma once

#include "engine/physics/listeners.h"
#include "game/prelude.h"
#include "game/save/saveable.h"

/// Fades the player's ambience over to its own when the player walks in.
class AmbienceZone : public Component, public TriggerListener, public ISaveable {
public:
    Asset<AudioClip> Ambience;
    float TargetVolume = 1;
    float FadeSpeed = 0;  ///< Volume a second; 0 changes at once.

    static void Describe(Type<AmbienceZone>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void TakeOver();

    Ref<SoundSource> AmbienceSource;
    bool triggerEnter = false;
    bool fadedOut = false;
    bool fadedIn = false;
};
