#pragma once

#include "engine/animation/root_motion.h"
#include "game/prelude.h"
#include "game/save/saveable.h"
#include "game/world/animator_state_change.h"
#include "game/world/npc_reaction.h"

class HealthManager;
class HungerPoint;
class NPCHealth;
class PlayerController;
class Waypoint;
class WaypointGroup;

namespace engine {
class NavAgent;
}

/// The zombie's mind. Each frame it looks for the player, and either hunts or keeps itself busy. It acts through its
/// agent and its animator, which reports back the states it enters. Lengths are metres, times seconds, and a pair of
/// numbers is a range to draw from.
class ZombieBehaviourAI : public Component,
                          public ISaveable,
                          public INPCReaction,
                          public IOnAnimatorState,
                          public RootMotionListener {
public:
    /// `Chase` has the player as its target; `Attracted` has none.
    enum class PrimaryBehaviour { Sleep, Chase, Attracted };
    enum class SecondaryBehaviour { Normal, Agony, Scream, Eating, Patrol, Reaction };
    /// Whether and how it pauses at a waypoint.
    enum class GeneralBehaviour { Waypoint2Waypoint, W2WPatrol, W2WPatrolIdle };
    /// Also the values of the animator's "IdleState".
    enum class StartingSleep { StandUpBack, StandUpFront, Idle, None };

    struct NPCSounds {
        Asset<AudioClip> ScreamSound, EatingSound, AgonizeSound, TakeDamageSound, DieSound;
        std::vector<Asset<AudioClip>> IdleSounds, ReactionSounds, AttackSounds;

        static void Describe(Type<NPCSounds>& type);
    };

    struct NPCSoundsVolume {
        float ScreamVolume = 1;
        float EatingVolume = 1;
        float AgonizeVolume = 1;
        float TakeDamageVolume = 1;
        float DieVolume = 1;
        float IdleVolume = 1;
        float ReactionVolume = 1;
        float AttackVolume = 1;

        static void Describe(Type<NPCSoundsVolume>& type);
    };

    StartingSleep sleepBehaviour = StartingSleep::StandUpBack;
    GeneralBehaviour zombieBehaviour = GeneralBehaviour::W2WPatrol;
    Ref<Animator> animator;
    LayerMask searchMask;  ///< What blocks its sight.
    int attackAnimations = 5;
    bool waypointsReassign = true;  ///< Take the nearest group anew after each chase.
    bool playerInvisible = false;

    Vec2 damageValue{20, 40};
    Vec2 damageKickback;  ///< Degrees of pitch and yaw.
    float kickbackTime = 0;
    bool damagePlayer = false;

    bool enableScream = true;
    bool enableAgony = true;
    bool enableHunger = true;
    bool runToPlayer = true;
    bool randomWaypoint = true;  ///< Otherwise in the order of their names.
    bool hungerRecoverHealth = true;
    float playerLostPatrol = 5;
    float hungerTime = 30;  ///< Counts down to the next meal.
    Vec2 patrolTime{5, 10};
    Vec2 screamNext{120, 150};
    Vec2 agonyNext{60, 120};

    Vec3 headOffset;
    int reactionAngleTurn = 40;  ///< Degrees to the side from which it turns before it reacts.
    float soundReactRange = 20;
    float sightsFOV = 110;
    float attackFOV = 30;
    float sightsDistance = 15;
    float attackDistance = 5;
    float idleHearRange = 10;  ///< Wakes a sleeper, also through walls.
    float veryCloseRange = 4;  ///< Noticed even from behind.
    float chaseTimeHide = 2;   ///< Time out of sight, added up over a chase, before the player is lost.

    float walkSpeed = 0.4f;
    float runSpeed = 5.5f;
    float eatingStoppingDist = 3;
    float agentRotationSpeed = 5;
    float speedChangeSpeed = 1;
    bool rotateManually = true;
    bool accelerateManually = true;
    bool walkRootMotion = true;

    NPCSounds m_NPCSounds;
    NPCSoundsVolume m_NPCSoundsVolume;
    bool playAttractedSounds = true;
    /// Leave that sound to the clip's event.
    bool eventPlayAttackSound = false;
    bool eventPlayScreamSound = false;
    bool eventPlayAgonySound = false;
    bool eventPlayEatSound = false;

    PrimaryBehaviour primaryBehaviour = PrimaryBehaviour::Sleep;
    SecondaryBehaviour secondaryBehaviour = SecondaryBehaviour::Normal;
    bool isDead = false;

    static void Describe(Type<ZombieBehaviourAI>& type);

    void WakeUp();
    void DeathTrigger();
    /// For clips: 0 lands a blow, 1 screams, 2 cries out and 3 chews.
    void PlaySoundOrDamageEvent(int type);

    void HitReaction() override;
    void SoundReaction(Vec3 pos, bool closeSound) override;
    void OnStateEnter(const StateInfo& state, const std::string& name) override;
    void OnRootMotion(const RootMotion& motion) override;
    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    /// The animator's five flags.
    struct Pose {
        bool walk = false;
        bool run = false;
        bool patrol = false;
        bool idle = false;
        bool scream = false;
    };

    struct Travel {
        float speed = 0;
        bool stopAgent = false;  ///< Face the destination, but stay.
        bool lerpSpeed = false;  ///< Ease toward the speed instead of taking it at once.
    };

    /// A routine that counts as running until it says otherwise or is cut off.
    struct Behaviour {
        RoutineHandle behaviour;
        bool isRunning = false;

        void Begin(RoutineHandle routine);
        /// Returns whether it was running.
        bool Cut();
    };

    void OnCreate() override;
    void OnStart() override;
    void LateStart();
    void OnFrame() override;
    void LieDead();
    void Sense();
    void Steer();
    void Sleep();

    bool SeesObject(float distance, Vec3 target) const;
    bool IsObjectInSights(float fov, Vec3 target) const;
    bool SearchForPlayer();
    bool IsPlayerInReach() const;

    void Hunt();
    void Chase();
    void PrepareToChase();
    void Attack();
    void GoWithoutTarget();
    void LosePlayer();
    void StayWithMealOrFit();

    void React(Vec3 position, bool closeSound);
    void CutReaction();
    /// Stops the patrol, the reaction and the meal, whichever run.
    void DestroyBehaviour();
    Routine SleepStandup(float time);
    Routine Scream(float time);
    Routine Patrol(float time);
    Routine Reaction(float time);

    void SecondaryUpdate();
    void AssignClosestWaypoints();
    void PauseOrWalkOn();
    void RearmScream();
    bool FollowHunger();
    bool FollowAgony();
    void WalkToWaypoint();
    Routine GoAndEat();
    Routine EatOrAgony(float time, SecondaryBehaviour behaviour);
    Ref<WaypointGroup> FindClosestWaypoints() const;
    std::optional<Vec3> NextWaypoint();
    Ref<Waypoint> PickRandomWaypoint() const;
    Ref<Waypoint> PickFollowingWaypoint() const;
    Ref<HungerPoint> FindClosestHungerPoint() const;
    float CalculatePathLength(Vec3 target) const;

    void SetAnimatorState(Pose pose) const;
    Pose HurryingPose() const { return {.walk = !runToPlayer, .run = runToPlayer}; }
    float HurryingSpeed() const { return runToPlayer ? runSpeed : walkSpeed; }
    void BeginHurrying();
    void StandStill();
    void SetAgentDestination(Vec3 destination, Travel travel);
    bool PathCompleted() const;
    bool IsPathPossible(Vec3 point) const;
    void RotateTowards(Vec3 target);
    void PlaySound(const Asset<AudioClip>& clip, float volume) const;
    void PlaySoundRandom(std::span<const Asset<AudioClip>> clips, float volume);

    Ref<SoundSource> audioSource;
    Ref<NavAgent> agent;
    Ref<NPCHealth> health;
    Ref<PlayerController> playerController;
    Ref<SceneObject> playerObject, playerCam;
    Ref<HealthManager> playerHealth;
    std::vector<Ref<HungerPoint>> hungerPositions;
    Ref<WaypointGroup> waypoints;
    Ref<Waypoint> nextWaypoint;
    Ref<HungerPoint> closestHungerPoint;

    Vec3 npcHead, playerHead;
    Vec3 lastPlayerPosition, lastWaypointPos, lastCorrectDestination, reactionPosition;
    float defaultStopping = 0;
    float targetAgentSpeed = 0;
    float screamTime = 0;
    float chaseTime = 0;
    float agonyTime = 0;
    int lastAttack = 0;
    int lastSound = 0;
    Behaviour b_Patrol, b_Reaction, b_Eating;
    RoutineHandle mealOrFit;

    bool enableRootPosition = false;
    bool enableRootRotation = false;
    bool rotateTransform = false;
    bool isLerpSpeed = false;
    bool shouldMove = false;  ///< The agent has not finished its path.

    bool isNPCAwake = false;
    bool isIdle = false;
    bool enableNPCSights = true;    ///< Searching, with a field of view; a chase needs only a line of sight.
    bool secondaryPending = false;  ///< A routine has charge of it.
    bool isAgonyOrEating = false;
    bool isReaction = false;
    bool veryCloseAttract = false;
    bool screamTriggered = false;
    bool waitToChase = false;

    bool canChasePlayer = false;
    bool canScream = false;
    bool canAttack = true;
    bool canReact = true;

    bool waypointsAssigned = false;
    bool isWaypointSet = false;
    bool goToLastWaypoint = false;
    bool setAgonyTime = true;
    bool setHungerTime = true;
};
