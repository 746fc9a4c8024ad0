/*
 * Lists the zombie's settings, live state and callable operations, each as a text name paired with
 * a pointer to the member it stands for. The two sound structures describe themselves, and the
 * main description then registers each of them as a single field. Settings go through Field,
 * values that the behaviour code changes as it runs mostly through State, and methods through
 * Operation. Nothing here reads or changes a zombie; the functions are static and work on the type
 * alone.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/type.h"
#include "game/world/waypoints.h"
#include "game/world/zombie_behaviour_ai.h"

// One clip each for the scream, meal, fit, wound and death; the three lists hold alternatives from
// which the playing code picks one at a time.
void ZombieBehaviourAI::NPCSounds::Describe(Type<NPCSounds>& type) {
    type.Field("ScreamSound", &NPCSounds::ScreamSound);
    type.Field("EatingSound", &NPCSounds::EatingSound);
    type.Field("AgonizeSound", &NPCSounds::AgonizeSound);
    type.Field("TakeDamageSound", &NPCSounds::TakeDamageSound);
    type.Field("DieSound", &NPCSounds::DieSound);
    type.Field("IdleSounds", &NPCSounds::IdleSounds);
    type.Field("ReactionSounds", &NPCSounds::ReactionSounds);
    type.Field("AttackSounds", &NPCSounds::AttackSounds);
}

// Each volume belongs to the clip or list of the same stem above, so a new sound needs an entry in
// both structures.
void ZombieBehaviourAI::NPCSoundsVolume::Describe(Type<NPCSoundsVolume>& type) {
    type.Field("ScreamVolume", &NPCSoundsVolume::ScreamVolume);
    type.Field("EatingVolume", &NPCSoundsVolume::EatingVolume);
    type.Field("AgonizeVolume", &NPCSoundsVolume::AgonizeVolume);
    type.Field("TakeDamageVolume", &NPCSoundsVolume::TakeDamageVolume);
    type.Field("DieVolume", &NPCSoundsVolume::DieVolume);
    type.Field("IdleVolume", &NPCSoundsVolume::IdleVolume);
    type.Field("ReactionVolume", &NPCSoundsVolume::ReactionVolume);
    type.Field("AttackVolume", &NPCSoundsVolume::AttackVolume);
}

void ZombieBehaviourAI::Describe(Type<ZombieBehaviourAI>& type) {
    type.Field("sleepBehaviour", &ZombieBehaviourAI::sleepBehaviour);
    type.Field("zombieBehaviour", &ZombieBehaviourAI::zombieBehaviour);
    type.Field("animator", &ZombieBehaviourAI::animator);
    type.Field("searchMask", &ZombieBehaviourAI::searchMask);
    // Handed to the draw in Attack as the end of the range that starts at 0; the result goes to
    // the animator's "AttackState", so it has to agree with the attack states there.
    type.Field("attackAnimations", &ZombieBehaviourAI::attackAnimations);
    type.Field("waypointsReassign", &ZombieBehaviourAI::waypointsReassign);
    type.Field("playerInvisible", &ZombieBehaviourAI::playerInvisible);
    // Drawn anew for each blow that lands, so two blows of one clip can hurt differently.
    type.Field("damageValue", &ZombieBehaviourAI::damageValue);
    type.Field("damageKickback", &ZombieBehaviourAI::damageKickback);
    type.Field("kickbackTime", &ZombieBehaviourAI::kickbackTime);
    type.Field("damagePlayer", &ZombieBehaviourAI::damagePlayer);
    type.Field("enableScream", &ZombieBehaviourAI::enableScream);
    type.Field("enableAgony", &ZombieBehaviourAI::enableAgony);
    type.Field("enableHunger", &ZombieBehaviourAI::enableHunger);
    type.Field("runToPlayer", &ZombieBehaviourAI::runToPlayer);
    type.Field("randomWaypoint", &ZombieBehaviourAI::randomWaypoint);
    type.Field("hungerRecoverHealth", &ZombieBehaviourAI::hungerRecoverHealth);
    type.Field("playerLostPatrol", &ZombieBehaviourAI::playerLostPatrol);
    // Both a setting and a running clock: FollowHunger takes the frame time off it, and a meal
    // overwrites it with the time that the hunger point grants.
    type.Field("hungerTime", &ZombieBehaviourAI::hungerTime);
    type.Field("patrolTime", &ZombieBehaviourAI::patrolTime);
    // Drawn at the moment a scream is armed, and then used as the wait after that scream.
    type.Field("screamNext", &ZombieBehaviourAI::screamNext);
    // Drawn when a wait begins, so a change made during a wait counts from the next one.
    type.Field("agonyNext", &ZombieBehaviourAI::agonyNext);
    type.Field("headOffset", &ZombieBehaviourAI::headOffset);
    type.Field("reactionAngleTurn", &ZombieBehaviourAI::reactionAngleTurn);
    type.Field("soundReactRange", &ZombieBehaviourAI::soundReactRange);
    type.Field("sightsFOV", &ZombieBehaviourAI::sightsFOV);
    type.Field("attackFOV", &ZombieBehaviourAI::attackFOV);
    type.Field("sightsDistance", &ZombieBehaviourAI::sightsDistance);
    type.Field("attackDistance", &ZombieBehaviourAI::attackDistance);
    type.Field("idleHearRange", &ZombieBehaviourAI::idleHearRange);
    type.Field("veryCloseRange", &ZombieBehaviourAI::veryCloseRange);
    type.Field("chaseTimeHide", &ZombieBehaviourAI::chaseTimeHide);
    type.Field("walkSpeed", &ZombieBehaviourAI::walkSpeed);
    type.Field("runSpeed", &ZombieBehaviourAI::runSpeed);
    // Replaces the agent's default stopping distance on the way to food; the default is put back
    // afterwards.
    type.Field("eatingStoppingDist", &ZombieBehaviourAI::eatingStoppingDist);
    type.Field("agentRotationSpeed", &ZombieBehaviourAI::agentRotationSpeed);
    type.Field("speedChangeSpeed", &ZombieBehaviourAI::speedChangeSpeed);
    type.Field("rotateManually", &ZombieBehaviourAI::rotateManually);
    type.Field("accelerateManually", &ZombieBehaviourAI::accelerateManually);
    type.Field("walkRootMotion", &ZombieBehaviourAI::walkRootMotion);
    type.Field("m_NPCSounds", &ZombieBehaviourAI::m_NPCSounds);
    type.Field("m_NPCSoundsVolume", &ZombieBehaviourAI::m_NPCSoundsVolume);
    type.Field("playAttractedSounds", &ZombieBehaviourAI::playAttractedSounds);
    type.Field("eventPlayAttackSound", &ZombieBehaviourAI::eventPlayAttackSound);
    type.Field("eventPlayScreamSound", &ZombieBehaviourAI::eventPlayScreamSound);
    type.Field("eventPlayAgonySound", &ZombieBehaviourAI::eventPlayAgonySound);
    type.Field("eventPlayEatSound", &ZombieBehaviourAI::eventPlayEatSound);
    type.State("primaryBehaviour", &ZombieBehaviourAI::primaryBehaviour);
    type.State("secondaryBehaviour", &ZombieBehaviourAI::secondaryBehaviour);
    type.State("isDead", &ZombieBehaviourAI::isDead);
    // Private from here to agonyTime; their addresses can be taken because this function is itself
    // a member.
    type.State("isNPCAwake", &ZombieBehaviourAI::isNPCAwake);
    type.State("isReaction", &ZombieBehaviourAI::isReaction);
    type.State("shouldMove", &ZombieBehaviourAI::shouldMove);
    type.State("nextWaypoint", &ZombieBehaviourAI::nextWaypoint);
    type.State("agonyTime", &ZombieBehaviourAI::agonyTime);
    type.Operation("WakeUp", &ZombieBehaviourAI::WakeUp);
    type.Operation("DeathTrigger", &ZombieBehaviourAI::DeathTrigger);
    type.Operation("PlaySoundOrDamageEvent", &ZombieBehaviourAI::PlaySoundOrDamageEvent);
    // This and SoundReaction are virtual, so a call through either pointer reaches the override of
    // the object's actual class.
    type.Operation("HitReaction", &ZombieBehaviourAI::HitReaction);
    type.Operation("SoundReaction", &ZombieBehaviourAI::SoundReaction);
}
