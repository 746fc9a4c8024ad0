#pragma once

#include "engine/physics/listeners.h"
#include "game/prelude.h"
#include "game/save/saveable.h"

/// Shows a hint, once, when the player walks in.
class TriggerHint : public Component, public ISaveable, public TriggerListener {
public:
    std::string Hint;  ///< An action between braces is replaced by its control.
    std::string HintID;
    float TimeShow = 0;   ///< Seconds.
    float ShowAfter = 0;  ///< Real seconds.
    Asset<AudioClip> HintSound;

    bool isShown = false;

    static void Describe(Type<TriggerHint>& type);

    void SetTrigger(bool state) { isShown = state; }
    void UpdateLocalization();

    void OnTriggerEnter(Collider& other) override;
    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { isShown = true; }
    Routine ShowLater();
    void Show();

    Ref<SoundSource> soundEffects;
    RoutineHandle timedShow;
};
