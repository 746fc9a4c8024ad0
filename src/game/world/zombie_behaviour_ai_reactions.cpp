/*
 * Handles blows and noises, and runs the timed behaviours that follow from the animator's states.
 * React cuts what can be cut, then either starts the Reaction routine directly or triggers a turn,
 * whose state starts it through OnStateEnter. That method passes on the length of each state, so
 * the routines last as long as their clips. The routines share secondaryPending as a claim on the
 * zombie: it is set while one is in charge and cleared at its end, after which roaming or hunting
 * goes on.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/tools.h"
#include "game/world/zombie_behaviour_ai.h"

void ZombieBehaviourAI::Behaviour::Begin(RoutineHandle routine) {
    // Ends the previous routine first, so that two of the same kind do not run side by side.
    behaviour.Stop();
    behaviour = routine;
    isRunning = true;
}

bool ZombieBehaviourAI::Behaviour::Cut() {
    behaviour.Stop();
    // A routine that has finished clears isRunning itself, so cutting it afterwards returns false
    // and the caller leaves the shared flags alone.
    return std::exchange(isRunning, false);
}

void ZombieBehaviourAI::HitReaction() {
    if (isDead) return;
    WakeUp();
    // Neither a meal nor the sleeping or rising body is interrupted by the flinch.
    if (secondaryBehaviour != SecondaryBehaviour::Eating && isNPCAwake) animator->SetTrigger("Hit");
    PlaySound(m_NPCSounds.TakeDamageSound, m_NPCSoundsVolume.TakeDamageVolume);
    if (primaryBehaviour == PrimaryBehaviour::Chase || !canReact) return;
    PlaySoundRandom(m_NPCSounds.ReactionSounds, m_NPCSoundsVolume.ReactionVolume);
    // The reaction goes to where the player stands, whatever dealt the hit.
    React(playerObject->Position(), false);
}

void ZombieBehaviourAI::SoundReaction(Vec3 pos, bool closeSound) {
    // Range is tested before waking, so a noise beyond it leaves a sleeper asleep; one at exactly
    // soundReactRange still counts.
    if (isDead || primaryBehaviour == PrimaryBehaviour::Chase || !canReact ||
        Distance(Position(), pos) > soundReactRange)
        return;
    if (sleepBehaviour != StartingSleep::None)
        PlaySoundRandom(m_NPCSounds.ReactionSounds, m_NPCSoundsVolume.ReactionVolume);
    WakeUp();
    React(pos, closeSound);
}

void ZombieBehaviourAI::React(Vec3 position, bool closeSound) {
    // Standing up and screaming run to their ends, and a meal or a fit is over: the reaction waits on all of them.
    for (Behaviour* behaviour : {&b_Patrol, &b_Reaction, &b_Eating}) behaviour->Cut();
    mealOrFit.Stop();
    if (isAgonyOrEating) secondaryBehaviour = SecondaryBehaviour::Normal;
    // A walk to food that was just cut may have left its own stopping distance on the agent.
    agent->stoppingDistance = defaultStopping;

    primaryBehaviour = PrimaryBehaviour::Attracted;
    reactionPosition = position;
    veryCloseAttract = closeSound;
    isReaction = enableNPCSights = secondaryPending = goToLastWaypoint = true;
    // Further noises are ignored until the Reaction routine sets canReact again as it sets off.
    rotateTransform = canReact = false;
    // An idle one has no standing up to wait for, and Reaction holds until this flag is set.
    if (isIdle) isNPCAwake = true;
    agent->ResetPath();
    agent->isStopped = true;

    const int angle = Tools::RealSignedAngle(Object(), position);
    // With the default 40 degrees, a noise at 39 to either side starts the reaction at once, while
    // one at -40 or 120 needs the turn first.
    if (std::abs(angle) < reactionAngleTurn) return b_Reaction.Begin(Start(Reaction(0)));
    SetAnimatorState({});
    animator->SetFloat("TurnAngle", static_cast<float>(angle));
    animator->SetTrigger("Turn");  // Its state starts the reaction.
}

void ZombieBehaviourAI::CutReaction() {
    // When no reaction runs, the flags may belong to another routine and must stay as they are.
    if (!b_Reaction.Cut()) return;
    isReaction = secondaryPending = false;
    secondaryBehaviour = SecondaryBehaviour::Normal;
    canReact = true;
}

void ZombieBehaviourAI::DestroyBehaviour() {
    if (b_Patrol.Cut()) {
        secondaryPending = false;
        secondaryBehaviour = SecondaryBehaviour::Normal;
    }
    CutReaction();
    // Covers the way to the food and the meal, but the routine in mealOrFit is not stopped here
    // and still runs to its end.
    if (b_Eating.Cut()) secondaryPending = false;
}

void ZombieBehaviourAI::OnStateEnter(const StateInfo& state, const std::string& name) {
    if (name == "AttackIdle") {
        canAttack = true;
    } else if (name == "Sleep") {
        Start(SleepStandup(state.length));
    } else if (name == "Scream") {
        secondaryBehaviour = SecondaryBehaviour::Scream;
        Start(Scream(state.length));
    } else if (name == "Eat" || name == "Agony") {
        secondaryBehaviour = name == "Eat" ? SecondaryBehaviour::Eating : SecondaryBehaviour::Agony;
        // The handle is kept so that React can stop it; those of "Sleep" and "Scream" are not,
        // which is why these run to their ends.
        mealOrFit = Start(EatOrAgony(state.length, secondaryBehaviour));
    } else if (name == "Turn") {
        secondaryBehaviour = SecondaryBehaviour::Reaction;
        b_Reaction.Begin(Start(Reaction(state.length)));
    }
}

Routine ZombieBehaviourAI::SleepStandup(float time) {
    canChasePlayer = false;
    secondaryPending = true;
    const bool screams = enableScream && canScream;
    if (!playerInvisible && !isReaction) SetAnimatorState({.walk = !screams, .scream = screams});
    co_await Seconds{time};
    // With a reaction waiting, secondaryPending is left to that routine, which goes on once
    // isNPCAwake is set below.
    if (!isReaction) {
        secondaryPending = false;
        canChasePlayer = !screamTriggered;
    }
    isNPCAwake = true;
}

Routine ZombieBehaviourAI::Scream(float time) {
    if (!eventPlayScreamSound) PlaySound(m_NPCSounds.ScreamSound, m_NPCSoundsVolume.ScreamVolume);
    canScream = false;
    rotateTransform = true;
    // Replaces the pose that asked for the scream, so the flag does not call for it a second time.
    SetAnimatorState(HurryingPose());
    SetAgentDestination(lastPlayerPosition, {.speed = HurryingSpeed(), .stopAgent = true});
    co_await Seconds{time};
    secondaryBehaviour = SecondaryBehaviour::Normal;
    secondaryPending = screamTriggered = isReaction = false;
    canChasePlayer = true;
    // Having screamed at nobody, it would wait for ever to arrive.
    if (primaryBehaviour != PrimaryBehaviour::Chase) agent->ResetPath();
}

Routine ZombieBehaviourAI::Patrol(float time) {
    co_await NextFrame{};  // Its starter has yet to finish setting off.
    // Returns at once for a pause at a waypoint already reached, but after a lost player it lasts
    // for the whole way to the last seen position.
    co_await Until([this] { return !shouldMove; });
    rotateTransform = false;
    agent->isStopped = true;
    SetAnimatorState({.patrol = true});
    secondaryBehaviour = SecondaryBehaviour::Patrol;
    co_await Seconds{time};
    if (playAttractedSounds) PlaySoundRandom(m_NPCSounds.IdleSounds, m_NPCSoundsVolume.IdleVolume);
    secondaryPending = b_Patrol.isRunning = false;
    secondaryBehaviour = SecondaryBehaviour::Normal;
}

Routine ZombieBehaviourAI::Reaction(float time) {
    constexpr float endOfTurn = 1;  // Seconds of the turn that are left to steering.
    constexpr float timeToSetOff = 1;

    co_await Until([this] { return isNPCAwake && !isAgonyOrEating; });
    secondaryBehaviour = SecondaryBehaviour::Reaction;
    if (time > 0) {
        enableRootPosition = false;
        // Lets the clip turn the body. A turn of 2.5 seconds is followed for 1.5, and the last
        // second is left to steering.
        enableRootRotation = true;
        co_await Seconds{time - endOfTurn};
    } else {
        co_await NextFrame{};  // Or the noise's other colliders would each start it anew.
    }
    BeginHurrying();
    canReact = true;
    // A close noise is not walked to; it looks around on the spot instead.
    if (!veryCloseAttract) {
        SetAnimatorState(HurryingPose());
        SetAgentDestination(reactionPosition, {.speed = runSpeed, .lerpSpeed = accelerateManually});
        // Gives the agent time to get under way; otherwise shouldMove could still be false and the
        // wait below would end before the walk began.
        co_await Seconds{timeToSetOff};
        co_await Until([this] { return !shouldMove; });
    }

    SetAnimatorState({.patrol = true});
    StandStill();
    co_await Seconds{Tools::Random(patrolTime)};
    PlaySoundRandom(m_NPCSounds.IdleSounds, m_NPCSoundsVolume.IdleVolume);
    isReaction = secondaryPending = veryCloseAttract = b_Reaction.isRunning = false;
    secondaryBehaviour = SecondaryBehaviour::Normal;
}
