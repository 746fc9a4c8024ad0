/*
 * Switches the player between standing, crouching and lying prone, and fits the capsule, the fall
 * threshold and the camera to the stance. ChangeStance only picks characterState from the input
 * flags; ApplyStance then resizes the capsule at once and eases the camera after it.
 * SetPlayerState sets a stance directly from its number.
 */
#include "engine/base/enum_names.h"
#include "engine/physics/casts.h"
#include "engine/physics/character_capsule.h"
#include "game/input/cross_platform_input.h"
#include "game/input/touch_controls.h"
#include "game/player/player_controller.h"

namespace {

/// How far a ball as wide as the capsule must be able to rise from the feet.
constexpr float standingHeadroom = 1.6f;

}  // namespace

void PlayerController::SetPlayerState(int state) {
    // A number that names no stance is logged and leaves the current one unchanged.
    if (EnumName(CharacterState{state}).empty()) return LogError("[Player] There is no stance {}", state);
    characterState = CharacterState{state};
    // A restore has just moved the player, which is no fall.
    isFalling = false;
    // Puts the camera at its low height at once instead of easing it down from standing.
    if (characterState != CharacterState::Stand) SetCameraHeight(FitCapsuleToStance());
}

void PlayerController::ChangeStance() {
    using enum CharacterState;
    if (isInWater || !isControllable || antiSpam) return;
    if (CrouchPressed && HasRoomToStand()) characterState = characterState == Crouch ? Stand : Crouch;
    // Going prone needs no headroom, so only getting up from it is tested.
    if (PronePressed && (characterState != Prone || HasRoomToStand())) {
        characterState = characterState == Prone ? Stand : Prone;
        TurnProneButton();
    }
    // A press that found no room starts the wait as well.
    if (CrouchPressed || PronePressed) HoldStance();
}

void PlayerController::TurnProneButton() const {
    if (!input->Prone) return;
    SceneObject& button = input->Prone->Object();
    // Adds half a turn to the present rotation, so two calls bring the button back.
    button.SetLocalRotation(button.LocalRotation() * AngleAxis(180, axis::forward));
}

void PlayerController::HoldStance() {
    antiSpam = true;
    CallAfter(spamWaitTime, [this] { antiSpam = false; });
}

bool PlayerController::HasRoomToStand() const {
    const float radius = characterController->Radius();
    return !CastSphere({Foot(), axis::up}, radius, standingHeadroom, surfaceCheckMask, Triggers::Skip);
}

Vec3 PlayerController::Foot() const {
    // The lowest point of the capsule: with a height of 2 and its center at the origin, 1 metre
    // below the player's position.
    return Position() + characterController->Center() + axis::down * (characterController->Height() / 2);
}

/// Returns the camera's height in this stance.
float PlayerController::FitCapsuleToStance() {
    const auto pick = [this](auto standing, auto crouched, auto prone) {
        if (characterState == CharacterState::Stand) return standing;
        return characterState == CharacterState::Crouch ? crouched : prone;
    };
    characterController->SetHeight(pick(normalHeight, crouchHeight, proneHeight));
    characterController->SetCenter(pick(normalCenter, crouchCenter, proneCenter));
    // Lying prone shares the crouching fall threshold.
    fallDamageThreshold = pick(standFallTreshold, crouchFallTreshold, crouchFallTreshold);
    return pick(camNormalHeight, camCrouchHeight, camProneHeight);
}

void PlayerController::ApplyStance() {
    const float target = FitCapsuleToStance();
    const float height = mouseLook->LocalPosition().y;
    // A camera above its standing height or below its prone height is put right at once. Otherwise
    // it eases: with a target of 0.8, a standing camera at 0.9 goes straight to 0.8, while one at
    // 0.5 moves to 0.53 when the frame's share is a tenth.
    const bool beyond = (characterState == CharacterState::Stand && height > target) ||
                        (characterState == CharacterState::Prone && height < target);
    SetCameraHeight(beyond ? target : Lerp(height, target, FrameTime() * stateChangeSpeed));
}

void PlayerController::SetCameraHeight(float height) {
    // Only the height belongs to the stance, so x and z are kept.
    const Vec3 position = mouseLook->LocalPosition();
    mouseLook->SetLocalPosition({position.x, height, position.z});
}
