/*
 * Turns one use of an object into a sent message, a clip or authored events, as InteractType
 * picks. UseObject is the way in for every kind, and afterwards ends an examination if
 * putDownExamine asks for it. Animate and RunEvents share isInteracted: for Once it marks the
 * single use as spent, and for OnOff events it is the side that the toggle is on.
 */
#include "game/interaction/interact_events.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/type.h"
#include "game/core/tools.h"
#include "game/interaction/examine_manager.h"

void InteractEvents::Describe(engine::Type<InteractEvents>& type) {
    type.Field("InteractType", &InteractEvents::InteractType);
    type.Field("RepeatMode", &InteractEvents::RepeatMode);
    type.Field("InteractObject", &InteractEvents::InteractObject);
    type.Field("InteractCall", &InteractEvents::InteractCall);
    type.Field("AnimationName", &InteractEvents::AnimationName);
    type.Field("AnimationSpeed", &InteractEvents::AnimationSpeed);
    type.Field("InteractEvent", &InteractEvents::InteractEvent);
    type.Field("InteractBackEvent", &InteractEvents::InteractBackEvent);
    type.Field("putDownExamine", &InteractEvents::putDownExamine);
    type.Field("InteractSound", &InteractEvents::InteractSound);
    type.Field("InteractVolume", &InteractEvents::InteractVolume);
    type.Field("waitToCompelete", &InteractEvents::waitToCompelete);
    type.State("isInteracted", &InteractEvents::isInteracted);
    type.Operation("UseObject", &InteractEvents::UseObject);
    type.Operation("Interact", &InteractEvents::Interact);
}

void InteractEvents::OnCreate() {
    if (putDownExamine) examine = ExamineManager::Instance();
}

void InteractEvents::OnStart() {
    if (!InteractObject) InteractObject = Object();
}

void InteractEvents::UseObject() {
    if (sending) return;  // Its own call has come back to it.
    switch (InteractType) {
        case Type::InteractCall: SendCall(); break;
        case Type::Animation: Animate(); break;
        case Type::Event: RunEvents(); break;
    }
    if (putDownExamine && examine) examine->CancelExamine();
}

void InteractEvents::SendCall() {
    // By default the target is this component's own object and the message is "UseObject", so the
    // call can arrive back at UseObject before Send returns. The flag stops that from recursing.
    sending = true;
    if (InteractObject) InteractObject->Send(InteractCall);
    sending = false;
}

void InteractEvents::Animate() {
    if (!InteractObject) return;
    ClipPlayer& player = *InteractObject->Find<ClipPlayer>();
    // For Once, the exchange marks the use and yields the old value: false lets the first use
    // through, true stops the later ones. The other modes ignore a use while a clip is still
    // playing.
    if (RepeatMode == Repeat::Once ? std::exchange(isInteracted, true) : player.IsPlaying()) return;
    player.SetSpeed(AnimationName, AnimationSpeed);
    player.Play(AnimationName);
    PlaySound();
}

void InteractEvents::RunEvents() {
    if (RepeatMode == Repeat::OnOff) {
        // The flip comes first, so starting from false the first use runs InteractEvent, the
        // second InteractBackEvent, the third InteractEvent again.
        isInteracted = !isInteracted;
        isInteracted ? InteractEvent() : InteractBackEvent();
    } else if (RepeatMode == Repeat::MoreTimes || !std::exchange(isInteracted, true)) {
        InteractEvent();
    }
    PlaySound();
}

void InteractEvents::PlaySound() {
    // The handle kept from the last sound tells whether it is still playing; if so, this use stays
    // silent but has already had its effect.
    if (waitToCompelete && sound && sound->IsPlaying()) return;
    sound = Tools::PlayOneShot3D(Position(), InteractSound, InteractVolume);
}
