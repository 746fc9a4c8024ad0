/*
 * Drives a zombie frame by frame. OnFrame first takes stock of heads and path, then steers by the
 * flags and speed set earlier, and then sleeps, hunts or goes on without a target, as
 * SearchForPlayer decides. The body is moved either by the navigation agent or by the animation's
 * root motion, and enableRootPosition picks which. DeathTrigger only sets a flag, which the next
 * frame acts on. Saving and loading carry the state over, and a zombie saved dead is switched off.
 */
#include "game/world/zombie_behaviour_ai.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "game/core/script_manager.h"
#include "game/core/tools.h"
#include "game/player/health_manager.h"
#include "game/player/player_controller.h"
#include "game/save/saved_block.h"
#include "game/world/npc_health.h"
#include "game/world/waypoints.h"

void ZombieBehaviourAI::OnCreate() {
    audioSource = Find<SoundSource>();
    agent = Find<NavAgent>();
    health = Find<NPCHealth>();
    playerController = PlayerController::Instance();
    playerObject = playerController->Object();
    playerHealth = playerObject->Find<HealthManager>();
    playerCam = ScriptManager::Instance()->MainCamera->Object();
    hungerPositions = FindAllInScene<HungerPoint>();
    defaultStopping = agent->stoppingDistance;
    // Until it knows better, these lead nowhere rather than to the world's origin.
    lastPlayerPosition = lastWaypointPos = lastCorrectDestination = Position();
}

void ZombieBehaviourAI::OnStart() {
    agent->updateRotation = !rotateManually;
    agent->updatePosition = false;
    agent->isStopped = false;
    canScream = enableScream;
    setHungerTime = hungerTime <= 0;
    if (!waypointsReassign) {
        waypoints = FindClosestWaypoints();
        waypointsAssigned = true;
    }
    CallAfter(1, [this] { LateStart(); });
    if (!agent->IsOnMesh()) LogError("[Zombie AI] Create NavMesh first or move AI to NavMesh!");
}

void ZombieBehaviourAI::LateStart() {
    // Without a sleep setting the zombie is awake from here on; otherwise it holds the idle pose
    // that its setting numbers.
    isNPCAwake = sleepBehaviour == StartingSleep::None;
    if (!isNPCAwake) {
        primaryBehaviour = PrimaryBehaviour::Sleep;
        animator->SetInt("IdleState", static_cast<int>(sleepBehaviour));
        animator->SetBool("Idle", true);
        animator->SetBool("Patrol", false);
        return;
    }
    isIdle = false;
    if (primaryBehaviour == PrimaryBehaviour::Sleep) {
        animator->SetBool("Idle", false);
        animator->SetBool("Patrol", true);
    } else {
        secondaryPending = false;
    }
}

void ZombieBehaviourAI::OnFrame() {
    if (isDead) return LieDead();
    Sense();
    Steer();
    if (sleepBehaviour != StartingSleep::None) {
        Sleep();
    } else if (SearchForPlayer()) {
        Hunt();
    } else {
        GoWithoutTarget();
    }
}

// Runs on every frame after death, so each step must bear repeating.
void ZombieBehaviourAI::LieDead() {
    SetAnimatorState({});
    StopRoutines();
    agent->SetEnabled(false);
    animator->SetEnabled(false);
    if (const Ref<Collider> collider = Find<Collider>()) collider->SetEnabled(false);
}

void ZombieBehaviourAI::Sense() {
    // The player's place on the ground at the camera's height, so the point sinks when the camera
    // does.
    playerHead = {playerObject->Position().x, playerCam->Position().y, playerObject->Position().z};
    npcHead = Position() + headOffset;
    shouldMove = !PathCompleted();
    isAgonyOrEating =
        secondaryBehaviour == SecondaryBehaviour::Agony || secondaryBehaviour == SecondaryBehaviour::Eating;
}

void ZombieBehaviourAI::Steer() {
    // Agent and root motion must not both move the body: OnRootMotion does it when
    // enableRootPosition is set, the agent otherwise.
    agent->updatePosition = !enableRootPosition;
    agent->updateRotation = rotateTransform && !rotateManually;
    if (rotateTransform && rotateManually) RotateTowards(agent->SteeringTarget());
    // Going from 1 to 4 with a speedChangeSpeed of 2 takes 1.5 seconds.
    if (isLerpSpeed) agent->speed = MoveTowards(agent->speed, targetAgentSpeed, FrameTime() * speedChangeSpeed);
}

void ZombieBehaviourAI::Sleep() {
    // Hearing goes by distance alone, through walls and in any direction.
    if (Distance(Position(), playerObject->Position()) <= idleHearRange) {
        PlaySoundRandom(m_NPCSounds.ReactionSounds, m_NPCSoundsVolume.ReactionVolume);
        WakeUp();
        // With the sights off SearchForPlayer skips the field of view, so a woken zombie also
        // finds a player behind it.
        enableNPCSights = false;
        primaryBehaviour = PrimaryBehaviour::Chase;
        isIdle = enableScream;
    } else if (sleepBehaviour == StartingSleep::Idle) {
        isNPCAwake = isIdle = true;
    } else {
        secondaryPending = true;
        isNPCAwake = false;
    }
}

void ZombieBehaviourAI::WakeUp() {
    // A call on a zombie already awake ends here and leaves the animator alone.
    if (std::exchange(sleepBehaviour, StartingSleep::None) == StartingSleep::None) return;
    animator->SetInt("IdleState", static_cast<int>(StartingSleep::None));
    animator->SetBool("Idle", false);
}

void ZombieBehaviourAI::DeathTrigger() {
    PlaySound(m_NPCSounds.DieSound, m_NPCSoundsVolume.DieVolume);
    isDead = true;
}

// The distance is measured from the zombie's own position, but the line runs from its head.
// Whatever searchMask covers on that line blocks the view.
bool ZombieBehaviourAI::SeesObject(float distance, Vec3 target) const {
    return Distance(Position(), target) <= distance && !CastLine(npcHead, target, searchMask);
}

// The angle counts to either side, so a fov of 120 reaches 60 degrees left and right.
bool ZombieBehaviourAI::IsObjectInSights(float fov, Vec3 target) const {
    // On the level: its origin is at its feet and the player's is not, so up close nothing would ever be ahead.
    return Angle(Object().Forward(), Horizontal(target - Position())) <= fov / 2;
}

// Has two modes. With enableNPCSights set, the player must be in range, in line and within the
// field of view. With it unset, range and a clear line are enough, and a player who breaks the
// line is still known until chaseTime reaches chaseTimeHide. lastPlayerPosition follows the player
// through that time as well.
bool ZombieBehaviourAI::SearchForPlayer() {
    if (playerHealth->isDead || playerInvisible) return false;
    const Vec3 player = playerObject->Position();
    const bool inLine = SeesObject(sightsDistance, playerHead);

    if (enableNPCSights) {
        if (!inLine || !IsObjectInSights(sightsFOV, player)) {
            // A player close by but outside the view causes a reaction, not a find: the result is
            // still false. veryCloseAttract keeps the reaction from starting anew on each frame.
            if (!veryCloseAttract && !isAgonyOrEating && SeesObject(veryCloseRange, playerHead)) {
                SoundReaction(player, true);
                veryCloseAttract = true;
            }
            return false;
        }
        chaseTime = 0;
    } else if (!inLine) {
        if (chaseTime >= chaseTimeHide) return false;
        chaseTime += FrameTime();
    }
    lastPlayerPosition = player;
    return true;
}

void ZombieBehaviourAI::SetAnimatorState(Pose pose) const {
    animator->SetBool("Walking", pose.walk);
    animator->SetBool("Running", pose.run);
    animator->SetBool("Patrol", pose.patrol);
    animator->SetBool("Idle", pose.idle);
    animator->SetBool("Scream", pose.scream);
}

void ZombieBehaviourAI::BeginHurrying() {
    rotateTransform = true;
    enableRootRotation = false;
    // Root motion carries only a walk; a run is moved by the agent.
    enableRootPosition = !runToPlayer && walkRootMotion;
}

// With enableRootPosition off, Steer hands the position to the agent, so standing still also needs
// the agent stopped.
void ZombieBehaviourAI::StandStill() {
    rotateTransform = enableRootPosition = enableRootRotation = false;
}

void ZombieBehaviourAI::SetAgentDestination(Vec3 destination, Travel travel) {
    agent->isStopped = travel.stopAgent;
    // A gradual change sets only the target, which Steer approaches; otherwise the agent takes the
    // new speed at once.
    isLerpSpeed = travel.lerpSpeed;
    (travel.lerpSpeed ? targetAgentSpeed : agent->speed) = travel.speed;
    if (agent->SetDestination(destination)) {
        lastCorrectDestination = destination;
    } else {
        // A refused place sends it to the last one that was accepted, at first its own starting
        // position.
        agent->SetDestination(lastCorrectDestination);
    }
}

// Being near enough is not arriving: the speed must also have dropped to about 0.32, the root of
// 0.1.
bool ZombieBehaviourAI::PathCompleted() const {
    constexpr float restingSpeedSquared = 0.1f;
    return agent->RemainingDistance() <= agent->stoppingDistance &&
           LengthSquared(agent->Velocity()) <= restingSpeedSquared;
}

bool ZombieBehaviourAI::IsPathPossible(Vec3 point) const {
    return agent->CanReach(point);
}

void ZombieBehaviourAI::RotateTowards(Vec3 target) {
    const Vec3 direction = Normalized(Horizontal(target - Position()));
    // Right above or below the target there is no direction to look in.
    if (direction == Vec3{}) return;
    // Each frame covers a share of the remaining angle, a tenth at a speed of 5 and 50 frames a
    // second, so the turn slows towards its end.
    Object().SetRotation(SlerpUnclamped(Rotation(), LookRotation(direction), FrameTime() * agentRotationSpeed));
}

void ZombieBehaviourAI::OnRootMotion(const RootMotion& motion) {
    // The object takes the position that the agent returns, which keeps the two together while
    // updatePosition is off.
    if (enableRootPosition) Object().SetPosition(agent->SetNextPosition(Position() + motion.translation));
    if (enableRootRotation) Object().SetRotation(AngleAxis(motion.yaw, axis::up) * Rotation());
}

void ZombieBehaviourAI::PlaySound(const Asset<AudioClip>& clip, float volume) const {
    if (!audioSource || !clip) return;
    audioSource->volume = volume;
    audioSource->clip = clip;
    audioSource->Play();
}

void ZombieBehaviourAI::PlaySoundRandom(std::span<const Asset<AudioClip>> clips, float volume) {
    if (!audioSource || clips.empty()) return;
    lastSound = Tools::RandomUnique(0, static_cast<int>(clips.size()), lastSound);
    PlaySound(clips[lastSound], volume);
}

void ZombieBehaviourAI::OnSave(Json& block) {
    block.Set("position", Position());
    block.Set("rotation_y", Object().EulerAngles().y);
    block.Set("sleep_behaviour", sleepBehaviour);
    block.Set("agony_set", setAgonyTime);
    block.Set("hunger_set", setHungerTime);
    block.Set("scream", canScream);
    block.Set("awake", isNPCAwake);
    block.Set("idle", isIdle);
    block.Set("npc_dead", isDead);
    block.Set("scream_time", screamTime);
    block.Set("agony_time", agonyTime);
    block.Set("hunger_time", hungerTime);
    block.Set("last_waypoint", lastWaypointPos);
}

void ZombieBehaviourAI::OnLoad(const SavedBlock& block) {
    // Looked up here rather than through agent, which is not set until OnCreate has run.
    if (const auto position = block.GetPosition("position")) Find<NavAgent>()->Warp(*position);
    if (const auto yaw = block.Get<float>("rotation_y")) {
        const Vec3 angles = Object().EulerAngles();
        Object().SetEulerAngles({angles.x, *yaw, angles.z});
    }
    goToLastWaypoint = true;
    secondaryPending = false;
    // The dead stay away: the object is switched off and the rest is not read.
    if (block.Read("npc_dead", isDead) && isDead) return Object().SetActive(false);

    block.Read("sleep_behaviour", sleepBehaviour);
    block.Read("agony_set", setAgonyTime);
    block.Read("hunger_set", setHungerTime);
    block.Read("scream", canScream);
    block.Read("awake", isNPCAwake);
    block.Read("idle", isIdle);
    block.Read("scream_time", screamTime);
    block.Read("agony_time", agonyTime);
    block.Read("hunger_time", hungerTime);
    block.Read("last_waypoint", lastWaypointPos);
}
