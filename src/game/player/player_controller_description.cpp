/*
 * Registers members of the player controller and its two head-bob blocks under text names, through
 * pointers to members. Tunable values are listed as fields, values that describe the player's
 * present condition as state, and calls as operations. The names repeat the members' spelling
 * exactly, so renaming a member leaves the text behind unless both are changed.
 */
#include "engine/animation/clip_player.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "game/items/stabilize_kickback.h"
#include "game/player/player_controller.h"

// The three names go to cameraAnimations->CrossFade, so each has to name a clip held there. The
// speeds are applied once, in StartHeadBob; the idle clip gets none.
void CameraHeadBob::Describe(Type<CameraHeadBob>& type) {
    type.Field("cameraIdle", &CameraHeadBob::cameraIdle);
    type.Field("cameraWalk", &CameraHeadBob::cameraWalk);
    type.Field("cameraRun", &CameraHeadBob::cameraRun);
    type.Field("walkAnimSpeed", &CameraHeadBob::walkAnimSpeed);
    type.Field("runAnimSpeed", &CameraHeadBob::runAnimSpeed);
}

// armsIdle plays in the air and armsBreath at a slow pace on the ground. Of the two,
// breathAnimSpeed affects armsBreath alone.
void ArmsHeadBob::Describe(Type<ArmsHeadBob>& type) {
    type.Field("armsIdle", &ArmsHeadBob::armsIdle);
    type.Field("armsBreath", &ArmsHeadBob::armsBreath);
    type.Field("armsWalk", &ArmsHeadBob::armsWalk);
    type.Field("armsRun", &ArmsHeadBob::armsRun);
    type.Field("walkAnimSpeed", &ArmsHeadBob::walkAnimSpeed);
    type.Field("runAnimSpeed", &ArmsHeadBob::runAnimSpeed);
    type.Field("breathAnimSpeed", &ArmsHeadBob::breathAnimSpeed);
}

void PlayerController::Describe(Type<PlayerController>& type) {
    type.Field("surfaceCheckMask", &PlayerController::surfaceCheckMask);
    // This and the next must both be set: a felt landing starts ApplyKickback, which turns the
    // two.
    type.Field("baseKickback", &PlayerController::baseKickback);
    type.Field("weaponKickback", &PlayerController::weaponKickback);
    type.Field("mouseLook", &PlayerController::mouseLook);
    type.Field("waterParticles", &PlayerController::waterParticles);
    // This and the next are also scaled by MultiplyMovementSpeed and read back by OnLoad.
    type.Field("walkSpeed", &PlayerController::walkSpeed);
    type.Field("runSpeed", &PlayerController::runSpeed);
    // Serves as a threshold too: BobWithPace picks breathing below it and walking above it.
    type.Field("crouchSpeed", &PlayerController::crouchSpeed);
    type.Field("proneSpeed", &PlayerController::proneSpeed);
    type.Field("inWaterSpeed", &PlayerController::inWaterSpeed);
    type.Field("climbSpeed", &PlayerController::climbSpeed);
    type.Field("pushSpeed", &PlayerController::pushSpeed);
    // With a gravity of 24, an upward speed of 7 lifts the player 49 / 48, about 1 metre; the 5
    // used in water gives about half.
    type.Field("jumpHeight", &PlayerController::jumpHeight);
    type.Field("waterJumpHeight", &PlayerController::waterJumpHeight);
    type.Field("stateChangeSpeed", &PlayerController::stateChangeSpeed);
    type.Field("runTransitionSpeed", &PlayerController::runTransitionSpeed);
    type.Field("enableSliding", &PlayerController::enableSliding);
    type.Field("airControl", &PlayerController::airControl);
    type.Field("baseGravity", &PlayerController::baseGravity);
    type.Field("inputSmoothing", &PlayerController::inputSmoothing);
    // A diagonal of (1, 1) times 0.7071 has a length of about 1, so walking aslant is no faster.
    type.Field("inputModifyFactor", &PlayerController::inputModifyFactor);
    // OnStart replaces this with the capsule's slope limit less 0.2: a limit of 45 gives 44.8.
    type.Field("slideAngleLimit", &PlayerController::slideAngleLimit);
    type.Field("slideSpeed", &PlayerController::slideSpeed);
    type.Field("antiBumpFactor", &PlayerController::antiBumpFactor);
    type.Field("fallDamageMultiplier", &PlayerController::fallDamageMultiplier);
    type.Field("standFallTreshold", &PlayerController::standFallTreshold);
    type.Field("crouchFallTreshold", &PlayerController::crouchFallTreshold);
    type.Field("consoleToProneTime", &PlayerController::consoleToProneTime);
    type.Field("spamWaitTime", &PlayerController::spamWaitTime);
    type.Field("globalAutoMove", &PlayerController::globalAutoMove);
    type.Field("climbUpAutoMove", &PlayerController::climbUpAutoMove);
    type.Field("climbDownAutoMove", &PlayerController::climbDownAutoMove);
    type.Field("climbFinishAutoMove", &PlayerController::climbFinishAutoMove);
    type.Field("globalAutoLook", &PlayerController::globalAutoLook);
    type.Field("climbUpAutoLook", &PlayerController::climbUpAutoLook);
    type.Field("climbDownAutoLook", &PlayerController::climbDownAutoLook);
    type.Field("normalHeight", &PlayerController::normalHeight);
    type.Field("crouchHeight", &PlayerController::crouchHeight);
    type.Field("proneHeight", &PlayerController::proneHeight);
    type.Field("camNormalHeight", &PlayerController::camNormalHeight);
    type.Field("camCrouchHeight", &PlayerController::camCrouchHeight);
    type.Field("camProneHeight", &PlayerController::camProneHeight);
    // Centres and heights go together to keep the feet still: 0 - 2 / 2, -0.3 - 1.4 / 2 and -0.7 -
    // 0.6 / 2 all come to -1.
    type.Field("normalCenter", &PlayerController::normalCenter);
    type.Field("crouchCenter", &PlayerController::crouchCenter);
    type.Field("proneCenter", &PlayerController::proneCenter);
    // The sphere that IsGrounded tests is centred this far below the foot.
    type.Field("groundCheckOffset", &PlayerController::groundCheckOffset);
    type.Field("groundCheckRadius", &PlayerController::groundCheckRadius);
    type.Field("cameraAnimations", &PlayerController::cameraAnimations);
    type.Field("armsAnimations", &PlayerController::armsAnimations);
    type.Field("cameraHeadBob", &PlayerController::cameraHeadBob);
    type.Field("armsHeadBob", &PlayerController::armsHeadBob);
    type.State("characterState", &PlayerController::characterState);
    type.State("movementState", &PlayerController::movementState);
    type.State("ladderReady", &PlayerController::ladderReady);
    type.State("isControllable", &PlayerController::isControllable);
    // Recomputed on each frame spent on the ground, so a value set from outside does not last.
    type.State("isRunning", &PlayerController::isRunning);
    type.State("isInWater", &PlayerController::isInWater);
    type.State("shakeCamera", &PlayerController::shakeCamera);
    type.State("velMagnitude", &PlayerController::velMagnitude);
    type.State("movementSpeed", &PlayerController::movementSpeed);
    // Takes the number of the stance: 0 stands, 1 crouches, 2 is prone.
    type.Operation("SetPlayerState", &PlayerController::SetPlayerState);
    type.Operation("MultiplyMovementSpeed", &PlayerController::MultiplyMovementSpeed);
    type.Operation("IsGrounded", &PlayerController::IsGrounded);
    type.Operation("GetMovementValue", &PlayerController::GetMovementValue);
    type.Operation("UseLadder", &PlayerController::UseLadder);
    type.Operation("LadderExit", &PlayerController::LadderExit);
    type.Operation("LerpPlayerLadder", &PlayerController::LerpPlayerLadder);
    type.Operation("LerpPlayer", &PlayerController::LerpPlayer);
    type.Operation("PlayerInWater", &PlayerController::PlayerInWater);
}
