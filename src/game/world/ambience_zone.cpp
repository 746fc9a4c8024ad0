/*
 * Fades one shared sound source from its present clip to the clip of the zone last entered.
 * Entering marks this zone as the active one and unmarks the others; OnFrame then lowers the
 * volume, swaps the clip and raises the volume, with fadedOut and fadedIn marking the finished
 * stages.
 */
#include "game/world/ambience_zone.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/core/script_manager.h"
#include "game/save/saved_block.h"

void AmbienceZone::Describe(Type<AmbienceZone>& type) {
    type.Field("Ambience", &AmbienceZone::Ambience);
    type.Field("TargetVolume", &AmbienceZone::TargetVolume);
    type.Field("FadeSpeed", &AmbienceZone::FadeSpeed);
    type.State("triggerEnter", &AmbienceZone::triggerEnter);
    type.State("fadedOut", &AmbienceZone::fadedOut);
    type.State("fadedIn", &AmbienceZone::fadedIn);
}

void AmbienceZone::OnCreate() {
    AmbienceSource = ScriptManager::Instance()->AmbienceSource;
}

void AmbienceZone::OnTriggerEnter(Collider& other) {
    const bool alreadyHeard = AmbienceSource->clip == Ambience && AmbienceSource->IsPlaying();
    if (other.Object().tag != "Player" || triggerEnter || alreadyHeard) return;
    // Both may still be true from an earlier visit, and OnFrame would then skip the new fade.
    fadedOut = fadedIn = false;
    TakeOver();
}

void AmbienceZone::TakeOver() {
    // An unmarked zone stops in OnFrame, so two zones never pull at the source together.
    for (const Ref<AmbienceZone> zone : FindAllInScene<AmbienceZone>()) zone->triggerEnter = false;
    triggerEnter = true;
}

void AmbienceZone::OnFrame() {
    if (!triggerEnter || fadedIn) return;
    constexpr float inaudible = 0.01f;
    SoundSource& source = *AmbienceSource;
    // At FadeSpeed 0.5 a fade from volume 1 to 0 takes two seconds; without a speed, the infinite
    // step gets there in one frame.
    const float step = FadeSpeed > 0 ? FadeSpeed * FrameTime() : infinity;

    if (!fadedOut) {
        if (source.volume > inaudible) {
            source.volume = MoveTowards(source.volume, 0, step);
            return;
        }
        source.Stop();
        source.volume = 0;
        source.clip = Ambience;
        fadedOut = true;
    }
    if (!source.IsPlaying()) source.Play();
    source.volume = MoveTowards(source.volume, TargetVolume, step);
    fadedIn = source.volume == TargetVolume;
}

void AmbienceZone::OnSave(Json& block) {
    block.Set("ZoneTriggered", triggerEnter);
}

void AmbienceZone::OnLoad(const SavedBlock& block) {
    if (block.Get<bool>("ZoneTriggered") != true) return;
    TakeOver();
    // Marks the fade as done, so OnFrame leaves the volume set below alone.
    fadedOut = fadedIn = true;
    AmbienceSource->clip = Ambience;
    AmbienceSource->volume = TargetVolume;
    AmbienceSource->Play();
}
