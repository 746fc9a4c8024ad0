/*
 * Takes hits on a creature's bones, counts down its health and turns it into a ragdoll when that
 * runs out. `OnStart` puts an `NPCBodyPart` on each body under the hips, and these pass damage on
 * to `Damage`. The hit that uses up the health calls `Die`, which sets off the death events and
 * the ragdoll and, if wanted, a timer that removes the corpse.
 */
#include "game/world/npc_health.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/character_capsule.h"
#include "engine/render/mesh_view.h"
#include "engine/scene/type.h"
#include "game/interaction/trigger_event.h"
#include "game/inventory/trigger_objective.h"
#include "game/player/player_controller.h"
#include "game/save/save_game_handler.h"
#include "game/world/npc_reaction.h"

void NPCBodyPart::Describe(Type<NPCBodyPart>& type) {
    type.State("health", &NPCBodyPart::health);
    type.State("isHead", &NPCBodyPart::isHead);
    type.Operation("ApplyDamage", &NPCBodyPart::ApplyDamage);
}

void NPCBodyPart::ApplyDamage(int damage) {
    // With a `headshotDamage` of 50, a hit of 20 takes 70 from the head and 20 from other parts.
    health->Damage(isHead ? damage + health->headshotDamage : damage);
}

void NPCHealth::Describe(Type<NPCHealth>& type) {
    type.Field("Hips", &NPCHealth::Hips);
    type.Field("FleshTag", &NPCHealth::FleshTag);
    type.Field("Health", &NPCHealth::Health);
    type.Field("MaxHealth", &NPCHealth::MaxHealth);
    type.Field("HtAudio", &NPCHealth::HtAudio);
    type.Field("disableHealth", &NPCHealth::disableHealth);
    type.Field("head", &NPCHealth::head);
    type.Field("allowHeadshot", &NPCHealth::allowHeadshot);
    type.Field("headshotDamage", &NPCHealth::headshotDamage);
    type.Field("corpseRemoveType", &NPCHealth::corpseRemoveType);
    type.Field("corpseTime", &NPCHealth::corpseTime);
    type.Field("enableEyesGlow", &NPCHealth::enableEyesGlow);
    type.Field("eyeRenderer", &NPCHealth::eyeRenderer);
    type.State("isDead", &NPCHealth::isDead);
    type.Operation("Damage", &NPCHealth::Damage);
    type.Operation("EnableRagdoll", &NPCHealth::EnableRagdoll);
    type.Operation("CorpseRemove", &NPCHealth::CorpseRemove);
}

void NPCHealth::OnStart() {
    hitReactions = Object().FindAll<INPCReaction>();
    for (const Ref<Body> body : Hips->FindAllInChildren<Body>(Inactive::Include)) {
        SceneObject& bone = body->Object();
        // The reference holds only until the next part is added, since the vector may then move
        // its elements.
        const BodyPart& part = bodyParts.emplace_back(BodyPart{body, bone.Find<Collider>(), bone.Add<NPCBodyPart>()});
        part.bodyPart->health = this;
        part.bodyPart->isHead = allowHeadshot && head && part.collider == head;
        bone.tag = FleshTag;
    }
    SetEyes(colors::white);
    // Has to come after the loop, as it works on the parts collected there.
    EnableRagdoll(false);
}

void NPCHealth::OnFrame() {
    // Brings values set from outside, or pushed below zero by a hit, back into 0 to `MaxHealth`.
    if (!disableHealth) Health = Health < 0 ? 0 : std::min(Health, MaxHealth);
}

void NPCHealth::Damage(int damage) {
    // Reactions run on each hit, even on a corpse or with health disabled.
    for (const Ref<INPCReaction> reaction : hitReactions) reaction->HitReaction();
    // Keeps hits on a corpse from calling `Die` again.
    if (Health <= 0 || disableHealth) return;
    Health -= damage;
    // With 30 left, a hit of 50 gives -20 and so death; `OnFrame` raises it to 0 later. The hit
    // sound plays for the last hit too.
    if (Health <= 0) Die();
    PlayAt(HtAudio, Position());
}

void NPCHealth::Die() {
    // `CutsceneTrigger` registers an operation of this name, which starts its cutscenes.
    Object().Send("DeathTrigger");
    EnableRagdoll(true);
    if (const Ref<TriggerEvent> trigger = Find<TriggerEvent>()) trigger->RunTrigger();
    SetEyes(colors::black);
    // `Destroy` goes to the save handler twice: here at the moment of death, and with other
    // arguments from `CorpseRemove` after `corpseTime`.
    if (corpseRemoveType == CorpseRemoveType::Destroy)
        SaveGameHandler::Instance()->RemoveSaveableObject(Object(), false);
    if (corpseRemoveType != CorpseRemoveType::None) CallAfter(corpseTime, [this] { CorpseRemove(); });
}

void NPCHealth::SetEyes(Color glow) const {
    if (!enableEyesGlow || !eyeRenderer) return;
    Material& material = eyeRenderer->OwnMaterial();
    material.SetKeyword(Material::emissionKeyword, true);
    material.emission = glow;
}

// Alive, the parts are triggers that physics does not move; as a ragdoll they are solid and fall.
// In both states they ignore the player's collider.
void NPCHealth::EnableRagdoll(bool enabled) {
    Collider& player = *PlayerController::Instance()->characterController;
    for (const BodyPart& part : bodyParts) {
        part.collider->Ignore(player);
        part.collider->SetTrigger(!enabled);
        part.rigidbody->SetKinematic(!enabled);
        part.rigidbody->SetUseGravity(enabled);
    }
    // `isDead` is set here and not in `Die`, so a direct call marks the creature dead as well. The
    // exchange lets the objective count once, however often the ragdoll is switched on.
    if (!enabled || std::exchange(isDead, true)) return;
    if (const Ref<TriggerObjective> objective = Find<TriggerObjective>()) objective->OnTrigger();
}

void NPCHealth::CorpseRemove() {
    if (corpseRemoveType == CorpseRemoveType::Disable) Object().SetActive(false);
    if (corpseRemoveType == CorpseRemoveType::Destroy)
        SaveGameHandler::Instance()->RemoveSaveableObject(Object(), true, true);
}
