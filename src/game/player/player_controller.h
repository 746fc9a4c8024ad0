#pragma once

#include "engine/physics/listeners.h"
#include "game/core/singleton.h"
#include "game/player/timekeeper.h"
#include "game/save/saveable.h"

class Duskard_GameManager;
class FootstepsController;
class HealthManager;
class ItemSwitcher;
class MouseLook;
class StabilizeKickback;

namespace engine {
class ParticleEmitter;
}

struct CameraHeadBob {
    std::string cameraIdle = "CameraIdle";
    std::string cameraWalk = "CameraWalk";
    std::string cameraRun = "CameraRun";
    float walkAnimSpeed = 1;
    float runAnimSpeed = 1;

    static void Describe(Type<CameraHeadBob>& type);
};

struct ArmsHeadBob {
    std::string armsIdle = "ArmsIdle";
    std::string armsBreath = "ArmsBreath";
    std::string armsWalk = "ArmsWalk";
    std::string armsRun = "ArmsRun";
    float walkAnimSpeed = 1;
    float runAnimSpeed = 1;
    float breathAnimSpeed = 1;

    static void Describe(Type<ArmsHeadBob>& type);
};

/// The first-person motor, on the player's root. Lengths are metres, speeds metres a second, and a look is a yaw and a
/// pitch in degrees.
class PlayerController : public Singleton<PlayerController>, public ISaveable, public CapsuleListener {
public:
    enum class CharacterState { Stand, Crouch, Prone };
    enum class MovementState { Normal, Ladder };

    LayerMask surfaceCheckMask;  ///< What counts as ground and as ceiling.
    Ref<StabilizeKickback> baseKickback, weaponKickback;
    Ref<SceneObject> mouseLook;      ///< The camera holder, whose height follows the stance.
    Asset<Template> waterParticles;  ///< The foam around a wading player.

    float walkSpeed = 4;
    float runSpeed = 8;
    float crouchSpeed = 2;  ///< Also while zooming.
    float proneSpeed = 1;
    float inWaterSpeed = 2;
    float climbSpeed = 1.5f;
    float pushSpeed = 2;   ///< Given to the loose bodies that the player walks into.
    float jumpHeight = 7;  ///< An upward speed, like the next.
    float waterJumpHeight = 5;
    float stateChangeSpeed = 3;    ///< How fast the camera closes on its height, per second.
    float runTransitionSpeed = 5;  ///< The acceleration towards `runSpeed`.

    bool enableSliding = false;
    bool airControl = false;
    float baseGravity = 24;
    float inputSmoothing = 3;           ///< How fast a key ramps its axis, per second.
    float inputModifyFactor = 0.7071f;  ///< Scales diagonal input.
    float slideAngleLimit = 45;         ///< Taken from the capsule's slope limit at the start.
    float slideSpeed = 8;
    float antiBumpFactor = 0.75f;  ///< The share of the speed that presses the player to the ground.

    float fallDamageMultiplier = 5;  ///< Per metre of the whole fall.
    float standFallTreshold = 8;
    float crouchFallTreshold = 4;  ///< Also prone.

    float consoleToProneTime = 0.5f;  ///< Seconds that a control shared with crouching is held to go prone.
    float spamWaitTime = 0.5f;        ///< Seconds between changes of stance.

    /// How fast scripted moves and turns close on their goal, per second.
    float globalAutoMove = 10;
    float climbUpAutoMove = 15;
    float climbDownAutoMove = 10;
    float climbFinishAutoMove = 10;
    float globalAutoLook = 3;
    float climbUpAutoLook = 3;
    float climbDownAutoLook = 3;

    float normalHeight = 2;
    float crouchHeight = 1.4f;
    float proneHeight = 0.6f;
    float camNormalHeight = 0.9f;
    float camCrouchHeight = 0.2f;
    float camProneHeight = -0.4f;
    Vec3 normalCenter;
    Vec3 crouchCenter{0, -0.3f, 0};
    Vec3 proneCenter{0, -0.7f, 0};
    float groundCheckOffset = 0;
    float groundCheckRadius = 0;

    Ref<ClipPlayer> cameraAnimations, armsAnimations;
    CameraHeadBob cameraHeadBob;
    ArmsHeadBob armsHeadBob;

    Ref<CharacterCapsule> characterController;
    CharacterState characterState = CharacterState::Stand;
    MovementState movementState = MovementState::Normal;
    bool ladderReady = false;  ///< On a ladder, and done with getting onto it.
    bool isControllable = true;
    bool isRunning = false;
    bool isInWater = false;
    bool shakeCamera = false;  ///< Suspends the head bob.
    float velMagnitude = 0;
    float movementSpeed = 0;

    static void Describe(Type<PlayerController>& type);

    /// Takes a `CharacterState` by its number; a low one takes effect at once, without the camera easing down.
    void SetPlayerState(int state);
    void MultiplyMovementSpeed(float value);
    bool IsGrounded() const;
    /// The smoothed axes: x to the right, y ahead.
    Vec2 GetMovementValue() const { return {inputX, inputY}; }

    void UseLadder(Ref<SceneObject> center, Vec2 look, bool climbUp);
    /// Lets go of the ladder on the spot.
    void LadderExit();
    /// Leaves the ladder over its top.
    void LerpPlayerLadder(Vec3 destination);
    /// Takes control away and carries the player there, through anything in between.
    void LerpPlayer(Vec3 destination, Vec2 look, bool lerpLook);
    /// Keeps the foam at the height `top`.
    void PlayerInWater(float top);

    /// Turns the view and the arms by these Euler angles, from which they return by themselves. The caller starts it.
    Routine ApplyKickback(Vec3 offset, float time);

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;
    void OnCapsuleHit(const CapsuleHit& hit) override;

private:
    /// What an auto-move leads to.
    enum class Arrival { OnLadder, OffLadder, OnShore };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override { lastPosition = currPosition; }

    bool HasLostCamera() const;
    void ReadInput();
    void ReadSharedStanceControl();
    void ReadAxes();

    void MoveOnGround();
    std::optional<Vec3> SlopeToSlideDown() const;
    void Land();
    float GroundSpeed() const;
    void Jump();
    void MoveInAir();
    void Fall();

    void StartHeadBob();
    void BobWithPace();
    void Bob(const std::string& arms, const std::string& camera);

    void ChangeStance();
    void TurnProneButton() const;
    void HoldStance();
    bool HasRoomToStand() const;
    Vec3 Foot() const;
    float FitCapsuleToStance();
    void ApplyStance();
    void SetCameraHeight(float height);

    void Climb();
    void ReleaseLadder();
    void StandStill();
    void StartAutoMove(Vec3 destination, float rate, Arrival arrival);
    Routine MovePlayer(Vec3 destination, float rate, Arrival arrival);
    void UpdateFoam();
    Routine RemoveFoam();

    Ref<CrossPlatformInput> input;
    Ref<Duskard_GameManager> gameManager;
    Ref<ItemSwitcher> itemSwitcher;
    Ref<HealthManager> health;
    Ref<FootstepsController> footsteps;
    Ref<MouseLook> view;
    Timekeeper timekeeper;

    bool JumpPressed = false;
    bool RunPressed = false;
    bool CrouchPressed = false;
    bool PronePressed = false;
    bool ZoomPressed = false;
    float inputX = 0;
    float inputY = 0;
    Vec2 inputMovement;  ///< The axes after the diagonal factor.
    bool proneTimeStart = false;
    float proneTime = 0;
    bool inProne = false;  ///< This hold of the shared control has been reported.

    Vec3 moveDirection;               ///< A velocity.
    Vec3 currPosition, lastPosition;  ///< In the air.
    float slideRayDistance = 0;
    float fallDamageThreshold = 0;
    float highestPoint = 0;
    bool antiSpam = false;
    bool isGrounded = false;
    bool isFalling = false;
    RoutineHandle autoMove;

    Ref<ParticleEmitter> foamParticles;
    bool isfoamRemoved = false;
};
