/*
 * Runs an event from the player's entry or from a call by other code, with isPlayed as the shared
 * latch.
 */
#include "game/interaction/trigger_event.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"

void TriggerEvent::Describe(Type<TriggerEvent>& type) {
    type.Field("Mode", &TriggerEvent::Mode);
    type.Field("triggerEvent", &TriggerEvent::triggerEvent);
    type.Saved("isPlayed", &TriggerEvent::isPlayed);
    type.Operation("RunTrigger", &TriggerEvent::RunTrigger);
    type.Operation("Trigger", &TriggerEvent::Trigger);
}

void TriggerEvent::OnCreate() {
    volume = Find<Collider>();
}

void TriggerEvent::OnFrame() {
    if (volume && !volume->IsEnabled()) isPlayed = false;
}

void TriggerEvent::RunTrigger() {
    triggerEvent();
    // Set in both modes; with MoreTimes, the player's leaving clears it again.
    isPlayed = true;
}

void TriggerEvent::Trigger() {
    if (isPlayed) return;
    triggerEvent();
    // With MoreTimes the latch stays open here, so every further call runs the event again.
    if (Mode == Modes::Once) isPlayed = true;
}

void TriggerEvent::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == "Player" && !isPlayed) RunTrigger();
}

void TriggerEvent::OnTriggerExit(Collider& other) {
    if (other.Object().tag == "Player" && Mode == Modes::MoreTimes) isPlayed = false;
}
