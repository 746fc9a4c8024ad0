/*
 * Holds small components whose operations take a clip's cue and turn it into events, sounds, a
 * further clip or the object's removal. Where a name is passed in, it is compared exactly with the
 * authored entries, and each entry that matches is acted on in list order.
 */
#include "game/world/animation_relays.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/type.h"

void AnimationEvent::AnimEvents::Describe(Type<AnimEvents>& type) {
    type.Field("EventCallName", &AnimEvents::EventCallName);
    type.Field("CallEvent", &AnimEvents::CallEvent);
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("AnimationEvents", &AnimationEvent::AnimationEvents);
    type.Operation("SendEvent", &AnimationEvent::SendEvent);
}

void AnimationEvent::SendEvent(const std::string& callName) {
    for (const AnimEvents& entry : AnimationEvents) {
        if (entry.EventCallName == callName) entry.CallEvent();
    }
}

void AnimationEvents::Describe(Type<AnimationEvents>& type) {
    type.Operation("Dissapear", &AnimationEvents::Dissapear);
}

void AnimationPlayEvent::Describe(Type<AnimationPlayEvent>& type) {
    type.Field("m_animation", &AnimationPlayEvent::m_animation);
    type.Field("animationName", &AnimationPlayEvent::animationName);
    type.Field("wrapMode", &AnimationPlayEvent::wrapMode);
    type.Field("destroyAfterPlay", &AnimationPlayEvent::destroyAfterPlay);
    type.Field("sendMessageDestroy", &AnimationPlayEvent::sendMessageDestroy);
    type.Field("sendMessageObject", &AnimationPlayEvent::sendMessageObject);
    type.Saved("isPlayed", &AnimationPlayEvent::isPlayed);
    type.Operation("PlayAnimation", &AnimationPlayEvent::PlayAnimation);
}

void AnimationPlayEvent::PlayAnimation() {
    // Marks the clip as played and tests the former value in one step, so a second call does
    // nothing.
    if (std::exchange(isPlayed, true)) return;
    // The two enums are matched by name, so PingPong finds the Wrap called PingPong. The result is
    // used untested: each name in wrapModes must also exist in Wrap.
    m_animation->SetWrap(animationName, *EnumFromName<Wrap>(EnumName(wrapMode)));
    m_animation->Play(animationName);
    // Without destroyAfterPlay the routine never starts, and sendMessageDestroy has no effect.
    if (destroyAfterPlay) Start(DestroyWhenDone());
}

Routine AnimationPlayEvent::DestroyWhenDone() {
    // Waits for the player as a whole to fall silent, not for animationName in particular.
    co_await Until([this] { return !m_animation->IsPlaying(); });
    if (sendMessageDestroy) {
        // sendMessageObject must be set when sendMessageDestroy is on.
        sendMessageObject->Send("DestroyEvent");
    } else {
        Object().Destroy();
    }
}

void AnimationSoundEvents::events::Describe(Type<events>& type) {
    type.Field("eventName", &events::eventName);
    type.Field("eventSound", &events::eventSound);
    type.Field("playMode", &events::playMode);
    type.State("isPlayed", &events::isPlayed);
}

void AnimationSoundEvents::Describe(Type<AnimationSoundEvents>& type) {
    type.Field("soundVolume", &AnimationSoundEvents::soundVolume);
    type.Field("SoundEvents", &AnimationSoundEvents::SoundEvents);
    type.Operation("EventPlaySound", &AnimationSoundEvents::EventPlaySound);
}

void AnimationSoundEvents::OnCreate() {
    Audio = Find<SoundSource>();
}

void AnimationSoundEvents::EventPlaySound(const std::string& soundEvent) {
    for (events& entry : SoundEvents) {
        // Entries without a sound are passed over before isPlayed is touched.
        if (entry.eventName != soundEvent || !entry.eventSound) continue;
        // A Default entry plays on each call and never reaches the exchange; a Once entry plays
        // only when its flag was still false.
        if (entry.playMode == SoundMode::Default || !std::exchange(entry.isPlayed, true)) Play(entry.eventSound);
    }
}

void AnimationSoundEvents::Play(const Asset<AudioClip>& sound) const {
    if (Audio) {
        // Overwrites the clip and volume of the object's own source, so of two matching entries
        // the later one's clip stays set.
        Audio->clip = sound;
        Audio->volume = soundVolume;
        Audio->Play();
    } else {
        PlayAt(sound, Position(), soundVolume);
    }
}
