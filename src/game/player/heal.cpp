/*
 * Using it heals the player, then plays a sound and destroys the object unless health was full.
 */
#include "game/player/heal.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/type.h"
#include "game/player/health_manager.h"
#include "game/player/player_controller.h"

void Heal::Describe(Type<Heal>& type) {
    type.Field("HealAmout", &Heal::HealAmout);
    type.Field("HealSound", &Heal::HealSound);
    type.Operation("UseObject", &Heal::UseObject);
}

void Heal::UseObject() {
    HealthManager& health = *PlayerController::Instance()->Find<HealthManager>();
    health.ApplyHeal(HealAmout);
    // `ApplyHeal` does not update this flag, so the heal that reaches the maximum still consumes
    // the pickup.
    if (health.isMaximum) return;
    PlayAt(HealSound, Position());
    Object().Destroy();
}
