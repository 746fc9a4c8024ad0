#pragma once

#include "engine/physics/listeners.h"
#include "game/core/singleton.h"

class ScriptManager;
class UIFadePanel;

namespace engine {
class Director;
class SoundListener;
}  // namespace engine

namespace Vantor::Cutscenes {

/// Plays cutscenes by name, one after another, behind a fade. The player is frozen meanwhile, but time is not.
class CutsceneManager : public Singleton<CutsceneManager> {
public:
    enum class CutsceneTime {
        Duration,  ///< Ends with its timeline.
        Manual,    ///< Ends when it is skipped.
    };

    struct Cutscene {
        std::string Name;
        CutsceneTime Time = CutsceneTime::Manual;
        Ref<engine::Director> Director;  ///< The cutscene's cameras are under it.

        static void Describe(Type<Cutscene>& type);
    };

    std::vector<Cutscene> Cutscenes;
    Ref<UIFadePanel> fadePanel;

    bool cutsceneRunning = false;

    static void Describe(Type<CutsceneManager>& type);

    /// Both play it now, or after those that are already waiting. They differ in that only the first complains of an
    /// unknown name while another cutscene plays.
    void PlayOrAddCutscene(const std::string& name);
    void AddCutsceneQueue(const std::string& name);
    void SkipCutscene();
    /// Leaves the player as they are.
    void AbortCutscenes();
    void ClearCurrentQueue();
    void FreezePlayer(bool state);

private:
    void OnCreate() override;
    const Cutscene* Named(std::string_view name) const;
    Routine PlayQueue();
    Routine PlayCurrent();
    Routine FadeToBlack();
    void FadeBack() const;
    void SwitchCameras();
    void SwitchOffEndedCameras();

    Ref<ScriptManager> scriptManager;
    Ref<SoundListener> mainListener;
    std::vector<Cutscene> cutsceneQueue;
    size_t queueIndex = 0;
    bool skipCurrent = false;
    std::optional<Cutscene> current;
    std::optional<Cutscene> temp;  ///< The one that has just ended, until its cameras are off.
};

/// Starts cutscenes, once: when the player walks in, when the creature it sits on dies, or from an event.
class CutsceneTrigger : public Component, public TriggerListener {
public:
    Ref<Director> FinalCutscene;  ///< Played outside the queue, and the player is never given back.
    std::vector<std::string> cutscenesQueue;
    bool isTriggered = false;

    static void Describe(Type<CutsceneTrigger>& type);

    void OnTrigger();
    void SkipCutscene() { manager->SkipCutscene(); }
    void DeathTrigger() { OnTrigger(); }
    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;
    void PlayFinal();

    Ref<SoundListener> cameraKickback;
    Ref<SoundSource> Ambiense;
    Ref<CutsceneManager> manager;
    Ref<ScriptManager> scriptManager;
};

}  // namespace Vantor::Cutscenes
