/*
 * Drives the zombie while it has the player as its target, and the change back when it has none.
 * Hunt first clears lesser routines, then goes through PrepareToChase until canChasePlayer is set,
 * and from then on through Chase, which attacks when the player is in reach. The blow itself lands
 * later, when the attack clip calls PlaySoundOrDamageEvent. GoWithoutTarget lets a scream finish,
 * sends the zombie to where the player was last seen, or hands over to the roaming code. The flag
 * secondaryPending tells all of them that a routine is still in charge.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_capsule.h"
#include "game/core/tools.h"
#include "game/player/health_manager.h"
#include "game/player/player_controller.h"
#include "game/world/zombie_behaviour_ai.h"

void ZombieBehaviourAI::Hunt() {
    agent->stoppingDistance = defaultStopping;
    waypointsAssigned = false;
    enableNPCSights = isAgonyOrEating;
    canReact = true;
    // Has to come before the test of secondaryPending below, since cutting a patrol or a reaction
    // clears that flag.
    DestroyBehaviour();

    if (!canChasePlayer) {
        PrepareToChase();
    } else if (!secondaryPending) {
        Chase();
    }
    // A meal or a fit keeps the former primary behaviour until it is over.
    if (!isAgonyOrEating) primaryBehaviour = PrimaryBehaviour::Chase;
}

void ZombieBehaviourAI::PrepareToChase() {
    SetAgentDestination(lastPlayerPosition, {.speed = runSpeed, .stopAgent = true});
    if (enableScream && canScream) {
        SetAnimatorState({.scream = true});
        // canScream stays set until the scream state is entered, so calls before that repeat this
        // branch; later ones take the next branch until the Scream routine ends.
        screamTriggered = waitToChase = true;
    } else if (screamTriggered || isReaction) {
        secondaryPending = isReaction = false;
    } else {
        enableRootPosition = !runToPlayer && walkRootMotion;
        SetAnimatorState(HurryingPose());
        // Uses the old value of secondaryPending, so it must stand before the next line. An awake
        // zombie with nothing pending gets true here and false there, and the next Hunt chases.
        canChasePlayer = !secondaryPending;
        secondaryPending = isIdle || !isNPCAwake || isAgonyOrEating;
        waitToChase = false;
    }
}

void ZombieBehaviourAI::Chase() {
    constexpr float fleeingSpeed = 1;
    const bool playerMoves = Length(Horizontal(playerController->characterController->Velocity())) > fleeingSpeed;
    const bool playerIsFar = Distance(Position(), playerCam->Position()) > agent->stoppingDistance;
    // Keeps the legs moving when the agent has arrived but a player beyond the stopping distance
    // is walking away faster than 1 m/s.
    const bool moving = shouldMove || (playerIsFar && playerMoves);

    BeginHurrying();
    isIdle = false;
    SetAgentDestination(lastPlayerPosition, {.speed = runSpeed, .lerpSpeed = accelerateManually});
    SetAnimatorState({.walk = !runToPlayer && moving, .run = runToPlayer && moving, .patrol = !shouldMove});
    if (canAttack && IsPlayerInReach()) Attack();
    secondaryBehaviour = SecondaryBehaviour::Normal;
}

bool ZombieBehaviourAI::IsPlayerInReach() const {
    const Vec3 player = playerObject->Position();
    return Distance(Position(), player) <= attackDistance && IsObjectInSights(attackFOV, player);
}

void ZombieBehaviourAI::Attack() {
    if (!eventPlayAttackSound) PlaySoundRandom(m_NPCSounds.AttackSounds, m_NPCSoundsVolume.AttackVolume);
    lastAttack = Tools::RandomUnique(0, attackAnimations, lastAttack);
    // Set before the trigger, so that the attack starts with the newly drawn number.
    animator->SetInt("AttackState", lastAttack);
    animator->SetTrigger("Attack");
    // Set again when the animator enters "AttackIdle", which keeps one attack from starting on top
    // of another.
    canAttack = false;
}

void ZombieBehaviourAI::PlaySoundOrDamageEvent(int type) {
    enum ClipEventType { Blow, ScreamSound, AgonySound, EatingSound };
    if (type == ScreamSound && eventPlayScreamSound) PlaySound(m_NPCSounds.ScreamSound, m_NPCSoundsVolume.ScreamVolume);
    if (type == AgonySound && eventPlayAgonySound) PlaySound(m_NPCSounds.AgonizeSound, m_NPCSoundsVolume.AgonizeVolume);
    if (type == EatingSound && eventPlayEatSound) PlaySound(m_NPCSounds.EatingSound, m_NPCSoundsVolume.EatingVolume);
    if (type != Blow) return;

    if (eventPlayAttackSound) PlaySoundRandom(m_NPCSounds.AttackSounds, m_NPCSoundsVolume.AttackVolume);
    // Reach is tested again at the moment of the blow: with the default 5 m, a player at 4 m when
    // the attack began and at 6 m now is not hurt, though the sound has played.
    if (!damagePlayer || !IsPlayerInReach()) return;
    Start(playerController->ApplyKickback(Vec3(damageKickback, 0), kickbackTime));
    playerHealth->ApplyDamage(Tools::Random(damageValue));
}

void ZombieBehaviourAI::GoWithoutTarget() {
    if (secondaryBehaviour == SecondaryBehaviour::Scream || screamTriggered) {
        CutReaction();
        if (!isAgonyOrEating) return;
        StayWithMealOrFit();
        screamTriggered = waitToChase = false;
        return;
    }

    canChasePlayer = waitToChase = isIdle = false;
    enableNPCSights = true;
    if (isAgonyOrEating) StayWithMealOrFit();
    // Leaving in the middle of a chase takes this branch once, because primaryBehaviour becomes
    // Attracted below.
    if (shouldMove && primaryBehaviour == PrimaryBehaviour::Chase) {
        LosePlayer();
    } else if (!secondaryPending) {
        canReact = true;
        SecondaryUpdate();
    }
    primaryBehaviour = PrimaryBehaviour::Attracted;
}

void ZombieBehaviourAI::StayWithMealOrFit() {
    if (!isReaction) {
        SetAnimatorState({.walk = true});
        agent->ResetPath();
        agent->speed = walkSpeed;
    }
    canReact = goToLastWaypoint = true;
}

/// Goes to where the player was last seen, and looks around there.
void ZombieBehaviourAI::LosePlayer() {
    BeginHurrying();
    SetAgentDestination(lastPlayerPosition, {.speed = HurryingSpeed(), .lerpSpeed = accelerateManually});
    SetAnimatorState({.walk = !runToPlayer, .run = runToPlayer, .scream = true});
    b_Patrol.Begin(Start(Patrol(playerLostPatrol)));
    // Keeps SecondaryUpdate from sending it elsewhere until the patrol ends and clears the flag.
    secondaryPending = true;
    secondaryBehaviour = SecondaryBehaviour::Normal;
}
