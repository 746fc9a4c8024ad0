/*
 * Moves the player on ladders and along scripted paths, and keeps the foam around a wading player.
 * UseLadder, LerpPlayerLadder and LerpPlayer all go through StartAutoMove, whose routine carries
 * the player with the capsule switched off and sets the state that fits the arrival. The flag
 * ladderReady is true only between arriving on a ladder and leaving it, and both ways off the
 * ladder do nothing without it.
 */
#include "engine/localization/localization.h"
#include "engine/physics/character_capsule.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/template.h"
#include "game/core/game_manager.h"
#include "game/input/cross_platform_input.h"
#include "game/items/item_switcher.h"
#include "game/player/health_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/player_controller.h"

namespace {

constexpr float leastClimbInput = 0.1f;
constexpr float arrivalDistance = 0.05f;
constexpr float leastFoamSpeed = 0.01f;
constexpr float foamLingerTime = 2;

}  // namespace

void PlayerController::UseLadder(Ref<SceneObject> center, Vec2 look, bool climbUp) {
    StandStill();
    Vec3 mount = center->Position();
    // Climbing up, the player mounts at their own height; otherwise they are taken to the height
    // of the center object.
    if (climbUp) mount.y = Position().y;
    movementState = MovementState::Ladder;
    StartAutoMove(mount, climbUp ? climbUpAutoMove : climbDownAutoMove, Arrival::OnLadder);
    view->LerpLook(look, climbUp ? climbUpAutoLook : climbDownAutoLook, true);
    gameManager->ShowHelpButtons(HelpButton{Translate("Exit Ladder", "Exit Ladder"), input->ControlOf("Jump")});
    itemSwitcher->FreeHands(true);
}

void PlayerController::Climb() {
    isRunning = false;
    // Keeps the highest point level with the player, so the climb itself does not count as height
    // to fall from.
    highestPoint = Position().y;
    Bob(armsHeadBob.armsIdle, cameraHeadBob.cameraIdle);
    // Any input past the threshold climbs at full speed: 0.3 and 1 both give 1, while 0.05 gives
    // 0.
    const float sense = inputY >= leastClimbInput ? 1 : inputY <= -leastClimbInput ? -1 : 0;
    characterController->Move(axis::up * (sense * climbSpeed * FrameTime()));
    if (JumpPressed) LadderExit();
}

void PlayerController::LadderExit() {
    if (!ladderReady) return;
    ReleaseLadder();
    movementState = MovementState::Normal;
}

void PlayerController::LerpPlayerLadder(Vec3 destination) {
    if (!ladderReady) return;
    ReleaseLadder();
    // Stays in the ladder state until MovePlayer arrives and sets Normal.
    StartAutoMove(destination, climbFinishAutoMove, Arrival::OffLadder);
}

void PlayerController::ReleaseLadder() {
    ladderReady = false;
    view->lockLook = false;
    gameManager->HideSprites(HideHelpType::Help);
    itemSwitcher->FreeHands(false);
}

void PlayerController::LerpPlayer(Vec3 destination, Vec2 look, bool lerpLook) {
    StandStill();
    // Control comes back in MovePlayer, on arrival.
    isControllable = false;
    if (lerpLook) view->LerpLook(look, globalAutoLook, true);
    StartAutoMove(destination, globalAutoMove, Arrival::OnShore);
}

void PlayerController::StandStill() {
    ladderReady = false;
    characterState = CharacterState::Stand;
    moveDirection = {};
    inputX = inputY = 0;
}

void PlayerController::StartAutoMove(Vec3 destination, float rate, Arrival arrival) {
    // Two at once would pull against each other for ever.
    autoMove.Stop();
    autoMove = Start(MovePlayer(destination, rate, arrival));
}

Routine PlayerController::MovePlayer(Vec3 destination, float rate, Arrival arrival) {
    characterController->SetEnabled(false);
    while (Distance(Position(), destination) > arrivalDistance) {
        // Covers a share of what is left, so the move slows towards its end: at 0.02 seconds and a
        // rate of 5, a tenth each frame, and 1 metre takes 29 frames to come within
        // arrivalDistance. A rate of zero or less arrives in one step.
        Object().SetPosition(Lerp(Position(), destination, rate > 0 ? timekeeper.deltaTime() * rate : 1));
        co_await NextFrame{};
    }
    // A player who died on the way gets neither the capsule nor control back from here.
    if (health->isDead) co_return;
    characterController->SetEnabled(true);
    isControllable = true;
    ladderReady = arrival == Arrival::OnLadder;
    movementState = ladderReady ? MovementState::Ladder : MovementState::Normal;
    // The ladder arrivals leave the look alone, since ReleaseLadder unlocks it.
    if (arrival == Arrival::OnShore) view->lockLook = false;
}

void PlayerController::PlayerInWater(float top) {
    const Vec3 surface(Position().x, top, Position().z);
    // One emitter serves the whole wade; later calls only move it to the player's place on the
    // surface.
    if (!foamParticles && waterParticles) {
        foamParticles =
            Instantiate(waterParticles, {.position = surface, .rotation = Rotation()}).Find<ParticleEmitter>();
    }
    if (foamParticles) foamParticles->Object().SetPosition(surface);
}

void PlayerController::UpdateFoam() {
    // While a removal is lingering, foamParticles is still set, so the flag is what keeps a second
    // one from starting.
    if (!foamParticles || isfoamRemoved) return;
    if (!isInWater || ladderReady) {
        Start(RemoveFoam());
    } else if (velMagnitude > leastFoamSpeed) {
        foamParticles->Play();
    } else {
        foamParticles->Stop();
    }
}

Routine PlayerController::RemoveFoam() {
    foamParticles->Stop();
    isfoamRemoved = true;
    co_await Seconds{foamLingerTime};
    // Empties the member before destroying the emitter, so the next wade makes a new one.
    if (const Ref<ParticleEmitter> foam = std::exchange(foamParticles, nullptr)) foam->Object().Destroy();
    isfoamRemoved = false;
}
