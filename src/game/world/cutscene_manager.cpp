/*
 * Plays named cutscenes one after another and hides each change behind a fade. A request either
 * starts the `PlayQueue` routine or, while `current` is set, joins the queue that this routine
 * works through. `temp` keeps the last cutscene after it has ended, so that its cameras can be
 * switched off once the screen is dark. The trigger component feeds names to the manager, or plays
 * a final timeline by itself without using the queue.
 */
#include "game/world/cutscene_manager.h"

#include "engine/animation/director.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "game/core/game_manager.h"
#include "game/core/script_manager.h"
#include "game/core/ui_fade_panel.h"

namespace Vantor::Cutscenes {
namespace {

// The panel and both cameras change together, for the manager's queue as well as for the trigger's
// final cutscene.
void ShowPlayersView(const ScriptManager& rig, bool shown) {
    rig.m_GameManager->MainGamePanel->SetActive(shown);
    rig.MainCamera->Object().SetActive(shown);
    rig.ArmsCamera->Object().SetActive(shown);
}

}  // namespace

void CutsceneManager::Cutscene::Describe(Type<Cutscene>& type) {
    type.Field("Name", &Cutscene::Name);
    type.Field("Time", &Cutscene::Time);
    type.Field("Director", &Cutscene::Director);
}

void CutsceneManager::Describe(Type<CutsceneManager>& type) {
    type.Field("Cutscenes", &CutsceneManager::Cutscenes);
    type.Field("fadePanel", &CutsceneManager::fadePanel);
    type.State("cutsceneRunning", &CutsceneManager::cutsceneRunning);
    type.State("current", &CutsceneManager::current);
    type.State("skipCurrent", &CutsceneManager::skipCurrent);
    type.Operation("PlayOrAddCutscene", &CutsceneManager::PlayOrAddCutscene);
    type.Operation("AddCutsceneQueue", &CutsceneManager::AddCutsceneQueue);
    type.Operation("SkipCutscene", &CutsceneManager::SkipCutscene);
    type.Operation("AbortCutscenes", &CutsceneManager::AbortCutscenes);
    type.Operation("ClearCurrentQueue", &CutsceneManager::ClearCurrentQueue);
    type.Operation("FreezePlayer", &CutsceneManager::FreezePlayer);
}

void CutsceneManager::OnCreate() {
    scriptManager = ScriptManager::Instance();
    mainListener = scriptManager->GetScript<SoundListener>();
}

const CutsceneManager::Cutscene* CutsceneManager::Named(std::string_view name) const {
    const auto found = std::ranges::find(Cutscenes, name, &Cutscene::Name);
    return found == Cutscenes.end() ? nullptr : &*found;
}

void CutsceneManager::PlayOrAddCutscene(const std::string& name) {
    const Cutscene* cutscene = Named(name);
    if (!cutscene) return LogError("[Cutscene Error] Cutscene {} does not exist!", name);
    if (current) return AddCutsceneQueue(name);

    // One that starts while the last is fading away takes over, or that one would give the player back under it.
    StopRoutines();
    // Set before the routine starts, so that a second request in the same frame is queued instead
    // of starting over. It is a copy, as are the queue's entries, so later changes to `Cutscenes`
    // do not reach it.
    current = *cutscene;
    scriptManager->m_GameManager->LockPlayerControls(locks::frozen);
    Start(PlayQueue());
}

void CutsceneManager::AddCutsceneQueue(const std::string& name) {
    // This and `PlayOrAddCutscene` call each other, but on opposite states of `current`, so a call
    // is passed on once at most.
    if (!current) return PlayOrAddCutscene(name);
    if (const Cutscene* cutscene = Named(name)) cutsceneQueue.push_back(*cutscene);
}

void CutsceneManager::SkipCutscene() {
    // Ignored while nothing plays: a flag left set would end the next manual cutscene as soon as
    // it began.
    if (current) skipCurrent = true;
}

void CutsceneManager::AbortCutscenes() {
    // The routine has to stop first, because `PlayCurrent` reads `current`, which is emptied
    // below. `temp` is kept, and the next run switches its cameras off.
    StopRoutines();
    ClearCurrentQueue();
    cutsceneRunning = skipCurrent = false;
    current.reset();
}

// The index goes back to 0 with the queue. Called during a cutscene, this lets the current one
// finish as the last.
void CutsceneManager::ClearCurrentQueue() {
    cutsceneQueue.clear();
    queueIndex = 0;
}

void CutsceneManager::FreezePlayer(bool state) {
    mainListener->SetEnabled(!state);
    // Only the release is done here. The lock is taken in `PlayOrAddCutscene`, ahead of the first
    // fade, so the player can't walk about while the screen darkens.
    if (!state) scriptManager->m_GameManager->LockPlayerControls(locks::released);
    ShowPlayersView(*scriptManager, !state);
    cutsceneRunning = state;
}

Routine CutsceneManager::PlayQueue() {
    co_await FadeToBlack();
    // Does something only if an earlier run was stopped during its closing fade, before it reached
    // `SwitchCameras`.
    SwitchOffEndedCameras();
    FreezePlayer(true);
    while (true) {
        // Not awaited, so the cutscene already plays while the picture clears.
        FadeBack();
        co_await PlayCurrent();
        // One skip ends one cutscene; the next starts with the flag down.
        skipCurrent = false;
        // Entries stay in the queue and the index moves on. With B and C waiting behind A, the
        // index goes from 0 to 1 for B and to 2 for C, and then 2 >= 2 ends the loop.
        if (queueIndex >= cutsceneQueue.size()) break;
        current = cutsceneQueue[queueIndex++];
        co_await FadeToBlack();
    }
    ClearCurrentQueue();
    // `current` is emptied before the closing fade, so a request made during that fade starts a
    // new run instead of joining a queue that nobody reads any more.
    temp = std::exchange(current, std::nullopt);
    co_await FadeToBlack();
    SwitchCameras();
    FadeBack();
}

Routine CutsceneManager::PlayCurrent() {
    const Ref<engine::Director> director = current->Director;
    director->Play();
    co_await EndOfFrame{};
    if (current->Time == CutsceneTime::Manual) {
        co_await Until([this] { return skipCurrent; });
    } else {
        // A timed cutscene waits out its whole length and does not look at `skipCurrent`.
        co_await Seconds{director->Duration()};
    }
    director->Stop();
}

Routine CutsceneManager::FadeToBlack() {
    // Without a panel the fade is over at once, and the cutscenes change with a plain cut.
    if (!fadePanel) co_return;
    fadePanel->FadeIn();
    co_await EndOfFrame{};
    co_await Until([this] { return fadePanel->IsFadedIn(); });
}

void CutsceneManager::FadeBack() const {
    if (fadePanel) fadePanel->FadeOutManually();
}

void CutsceneManager::SwitchCameras() {
    SwitchOffEndedCameras();
    FreezePlayer(false);
}

void CutsceneManager::SwitchOffEndedCameras() {
    if (!temp) return;
    for (const Ref<engine::Camera> camera : temp->Director->Object().FindAllInChildren<engine::Camera>())
        camera->Object().SetActive(false);
    temp.reset();
}

void CutsceneTrigger::Describe(Type<CutsceneTrigger>& type) {
    type.Field("FinalCutscene", &CutsceneTrigger::FinalCutscene);
    type.Field("cameraKickback", &CutsceneTrigger::cameraKickback);
    type.Field("Ambiense", &CutsceneTrigger::Ambiense);
    type.Field("cutscenesQueue", &CutsceneTrigger::cutscenesQueue);
    type.Saved("isTriggered", &CutsceneTrigger::isTriggered);
    type.Operation("OnTrigger", &CutsceneTrigger::OnTrigger);
    type.Operation("SkipCutscene", &CutsceneTrigger::SkipCutscene);
    type.Operation("DeathTrigger", &CutsceneTrigger::DeathTrigger);
}

void CutsceneTrigger::OnCreate() {
    manager = CutsceneManager::Instance();
    scriptManager = ScriptManager::Instance();
}

void CutsceneTrigger::OnTriggerEnter(Collider& other) {
    if (!isTriggered && other.Object().tag == "Player") OnTrigger();
}

void CutsceneTrigger::OnTrigger() {
    isTriggered = true;
    if (FinalCutscene) return PlayFinal();
    if (cutscenesQueue.empty()) LogError("[Cutscene Trigger] Cutscenes Queue could not be empty!");
    // If nothing is playing, the first known name starts the queue and the others line up behind
    // it. If something is, they all wait their turn.
    for (const std::string& name : cutscenesQueue) {
        if (!name.empty()) manager->PlayOrAddCutscene(name);
    }
}

// Locks and hides the player as the manager does, but nothing here undoes it, and
// `cutsceneRunning` is left alone.
void CutsceneTrigger::PlayFinal() {
    FinalCutscene->Play();
    scriptManager->m_GameManager->LockPlayerControls(locks::frozen);
    if (cameraKickback) cameraKickback->SetEnabled(false);
    if (Ambiense) Ambiense->SetEnabled(false);
    ShowPlayersView(*scriptManager, false);
}

}  // namespace Vantor::Cutscenes
