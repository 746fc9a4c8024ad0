/*
 * Moves the player's capsule once a frame from input, stance and gravity. Off a ladder, OnFrame
 * runs the ground or the air code, which prepares the velocity moveDirection; Fall then adds
 * gravity, moves the capsule and stores whether it touched ground below, which picks the code for
 * the next frame. MoveInAir tracks the highest point of a fall, and Land turns it into damage and
 * a jolt of the view. The walking and running speeds are what it saves.
 */
#include "game/player/player_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "engine/physics/character_capsule.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/items/item_switcher.h"
#include "game/items/stabilize_kickback.h"
#include "game/player/footsteps_controller.h"
#include "game/player/health_manager.h"
#include "game/player/mouse_look.h"
#include "game/save/saved_block.h"

namespace {

constexpr float slideRayReach = 1.1f;  ///< Below the feet.
constexpr float slideAngleMargin = 0.2f;
constexpr float leastRunInput = 0.5f;
constexpr float leastFeltFall = 0.1f;

// A kick of the view in degrees, reached over `seconds`, with the yaw drawn at random to either
// side.
struct Jolt {
    float pitch;
    float greatestYaw;
    float seconds;
};
constexpr Jolt softLanding{7, 1, 0.15f};
constexpr Jolt hardLanding{12, 2, 0.1f};

}  // namespace

void PlayerController::OnCreate() {
    characterController = Find<CharacterCapsule>();
    footsteps = Find<FootstepsController>();
    health = Find<HealthManager>();
    input = CrossPlatformInput::Instance();
    gameManager = Duskard_GameManager::Instance();
    itemSwitcher = ScriptManager::Instance()->GetScript<ItemSwitcher>();
    view = ScriptManager::Instance()->GetScript<MouseLook>();
}

void PlayerController::OnStart() {
    // A capsule of height 2 gives 1 + 1.1 = 2.1 from its middle. The height is read once, so a
    // later change of stance does not alter the reach.
    slideRayDistance = characterController->Height() / 2 + slideRayReach;
    slideAngleLimit = characterController->slopeLimit - slideAngleMargin;
    StartHeadBob();
}

void PlayerController::OnFrame() {
    velMagnitude = Length(characterController->Velocity());
    if (HasLostCamera()) return cameraAnimations->Object().SetActive(false);

    if (input->inputsLoaded) ReadInput();
    if (movementState == MovementState::Ladder) {
        Climb();
    } else {
        isGrounded ? MoveOnGround() : MoveInAir();
        ChangeStance();
    }
    UpdateFoam();
    ApplyStance();
    // Comes last, so that the move uses this frame's velocity. On a ladder it is skipped, and its
    // gravity with it.
    if (movementState != MovementState::Ladder) Fall();
}

bool PlayerController::HasLostCamera() const {
    return health->isDead && cameraAnimations->Object().ChildCount() == 0;
}

void PlayerController::MoveOnGround() {
    const std::optional<Vec3> slope = SlopeToSlideDown();
    isRunning = characterState == CharacterState::Stand && !isInWater && isControllable && RunPressed &&
                inputY > leastRunInput && !ZoomPressed;
    if (isFalling) Land();

    if (slope) {
        // Flipping the normal's height and flattening the result onto the slope points downhill: a
        // normal of (0.8, 0.6, 0) gives (0.6, -0.8, 0), or (4.8, -6.4, 0) at a speed of 8.
        moveDirection = Normalized(ProjectOnPlane({slope->x, -slope->y, slope->z}, *slope)) * slideSpeed;
    } else {
        movementSpeed = GroundSpeed();
        // The downward part keeps contact on descending ground: at a walk of 4 it is 0.75 * 4 = 3.
        moveDirection = Rotation() * Vec3(inputMovement.x, -antiBumpFactor, inputMovement.y) * movementSpeed;
    }
    // Follows the choice of velocity, because a jump overwrites its vertical part.
    if (isControllable && JumpPressed) Jump();
    BobWithPace();
}

/// Its normal.
std::optional<Vec3> PlayerController::SlopeToSlideDown() const {
    if (!enableSliding) return std::nullopt;
    const auto ground = CastRay({Position(), axis::down}, slideRayDistance, surfaceCheckMask, Triggers::Skip);
    if (!ground || Angle(ground->normal, axis::up) <= slideAngleLimit) return std::nullopt;
    return ground->normal;
}

void PlayerController::Land() {
    isFalling = false;
    const float fallDistance = highestPoint - currPosition.y;
    const bool hurts = fallDistance > fallDamageThreshold;
    if (!hurts && fallDistance <= leastFeltFall) return;

    // The whole fall counts, not the excess: with a threshold of 8 and a multiplier of 5, falling
    // 9 costs 45.
    if (hurts) health->ApplyDamage(fallDamageMultiplier * fallDistance);
    if (!hurts || characterState != CharacterState::Prone) footsteps->OnJump();
    const Jolt& jolt = hurts ? hardLanding : softLanding;
    Start(ApplyKickback({jolt.pitch, RandomFloat(-jolt.greatestYaw, jolt.greatestYaw), 0}, jolt.seconds));
}

// The order of the tests decides: prone beats zooming, which beats water. Speeding up from 4 to 8
// at 5 per second takes 0.8 s, while dropping back to a walk is immediate.
float PlayerController::GroundSpeed() const {
    if (characterState == CharacterState::Prone) return proneSpeed;
    if (characterState == CharacterState::Crouch || ZoomPressed) return crouchSpeed;
    if (isInWater) return inWaterSpeed;
    return isRunning ? MoveTowards(movementSpeed, runSpeed, FrameTime() * runTransitionSpeed) : walkSpeed;
}

void PlayerController::Jump() {
    if (characterState == CharacterState::Stand) {
        moveDirection.y = isInWater ? waterJumpHeight : jumpHeight;
    } else if (HasRoomToStand()) {
        characterState = CharacterState::Stand;
        HoldStance();
    }
}

void PlayerController::MoveInAir() {
    currPosition = Position();
    // The first airborne frame resets the peak; later ones raise it while the player climbs, so it
    // stays at the top of the arc.
    if (!isFalling || currPosition.y > lastPosition.y) highestPoint = currPosition.y;
    if (airControl) moveDirection = Rotation() * Vec3(inputX * movementSpeed, moveDirection.y, inputY * movementSpeed);
    if (!shakeCamera) Bob(armsHeadBob.armsIdle, cameraHeadBob.cameraIdle);
    // Set after the peak test above, which needs to know whether the fall had already begun.
    isFalling = true;
}

void PlayerController::Fall() {
    // A move of nothing touches no ground, so a pause would count as a fall.
    if (!characterController->IsEnabled() || FrameTime() == 0) return;
    moveDirection.y -= baseGravity * FrameTime();
    isGrounded = characterController->Move(moveDirection * FrameTime()).below;
}

bool PlayerController::IsGrounded() const {
    const Vec3 probe = Foot() + axis::down * groundCheckOffset;
    return isGrounded || !OverlapSphere(probe, groundCheckRadius, surfaceCheckMask, Triggers::Skip).empty();
}

void PlayerController::OnCapsuleHit(const CapsuleHit& hit) {
    const Ref<Body> body = hit.other.AttachedBody();
    // A body merely stood on is not pushed.
    if (!body || body->IsKinematic() || characterController->LastTouches().OnlyBelow()) return;
    body->SetVelocity(Horizontal(hit.moveDirection) * pushSpeed);
}

// Factors accumulate, and saves carry the result. The crouching, prone and water speeds are
// untouched.
void PlayerController::MultiplyMovementSpeed(float value) {
    walkSpeed *= value;
    runSpeed *= value;
}

Routine PlayerController::ApplyKickback(Vec3 offset, float time) {
    const Quat baseStart = baseKickback->Object().LocalRotation();
    const Quat weaponStart = weaponKickback->Object().LocalRotation();
    // Both objects end at the same rotation, derived from the base alone, whatever the weapon's
    // start.
    const Quat end = baseStart * FromEuler(offset);
    for (float progress = 0; progress < 1;) {
        progress += FractionOf(FrameTime(), time);
        baseKickback->Object().SetLocalRotation(Slerp(baseStart, end, progress));
        weaponKickback->Object().SetLocalRotation(Slerp(weaponStart, end, progress));
        co_await NextFrame{};
    }
}

void PlayerController::StartHeadBob() {
    cameraAnimations->SetWrapOfAll(Wrap::Loop);
    cameraAnimations->SetSpeed(cameraHeadBob.cameraWalk, cameraHeadBob.walkAnimSpeed);
    cameraAnimations->SetSpeed(cameraHeadBob.cameraRun, cameraHeadBob.runAnimSpeed);
    armsAnimations->SetWrapOfAll(Wrap::Loop);
    armsAnimations->Stop();
    armsAnimations->SetSpeed(armsHeadBob.armsWalk, armsHeadBob.walkAnimSpeed);
    armsAnimations->SetSpeed(armsHeadBob.armsRun, armsHeadBob.runAnimSpeed);
    armsAnimations->SetSpeed(armsHeadBob.armsBreath, armsHeadBob.breathAnimSpeed);
}

void PlayerController::BobWithPace() {
    if (shakeCamera) return;
    // While running is on but the pace lies between crouching and walking, no branch matches and
    // the clip in play continues.
    if (isRunning && velMagnitude > walkSpeed) {
        Bob(armsHeadBob.armsRun, cameraHeadBob.cameraRun);
    } else if (velMagnitude < crouchSpeed) {
        Bob(armsHeadBob.armsBreath, cameraHeadBob.cameraIdle);
    } else if (!isRunning && velMagnitude > crouchSpeed) {
        Bob(armsHeadBob.armsWalk, cameraHeadBob.cameraWalk);
    }
}

void PlayerController::Bob(const std::string& arms, const std::string& camera) {
    armsAnimations->CrossFade(arms);
    cameraAnimations->CrossFade(camera);
}

void PlayerController::OnSave(Json& block) {
    block.Set("walk_speed", walkSpeed);
    block.Set("run_speed", runSpeed);
}

void PlayerController::OnLoad(const SavedBlock& block) {
    constexpr float greatestSpeed = 1000;
    block.ReadInRange("walk_speed", walkSpeed, 0, greatestSpeed);
    block.ReadInRange("run_speed", runSpeed, 0, greatestSpeed);
}
