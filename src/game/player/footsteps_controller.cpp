/*
 * Times and picks the player's step sounds. Two paths lead to a step: `OnFrame` handles ladders
 * and water, while `OnCapsuleHit` handles the ground, since only a contact tells which surface is
 * underfoot. Both share `waitTime`, which `OnFrame` advances, and `nextWaitTime`, which the last
 * audible step set. With event-based steps the ground path runs from `PlayFootstep` instead, and
 * ladders and water stay on the timer.
 */
#include "game/player/footsteps_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_view.h"
#include "engine/render/terrain_view.h"
#include "engine/scene/type.h"
#include "game/player/player_controller.h"

namespace {

using Stance = PlayerController::CharacterState;

constexpr float secondFootDelay = 0.075f;
// Handed out by reference when a surface has no sound, so it needs static storage to outlive the
// call.
constinit const FootstepsController::Clips silence;

}  // namespace

void FootstepsController::Describe(Type<FootstepsController>& type) {
    type.Field("footstepsAudio", &FootstepsController::footstepsAudio);
    type.Field("footstepsMask", &FootstepsController::footstepsMask);
    type.Field("surfaceID", &FootstepsController::surfaceID);
    type.Field("surfaceDetails", &FootstepsController::surfaceDetails);
    type.Field("defaultFootsteps", &FootstepsController::defaultFootsteps);
    type.Field("ladderFootsteps", &FootstepsController::ladderFootsteps);
    type.Field("waterFootsteps", &FootstepsController::waterFootsteps);
    type.Field("playVelocity", &FootstepsController::playVelocity);
    type.Field("allowDefaultFootsteps", &FootstepsController::allowDefaultFootsteps);
    type.Field("eventBasedFootsteps", &FootstepsController::eventBasedFootsteps);
    type.Field("volumeJump", &FootstepsController::volumeJump);
    type.Field("volumeWalk", &FootstepsController::volumeWalk);
    type.Field("volumeCrouch", &FootstepsController::volumeCrouch);
    type.Field("volumeRun", &FootstepsController::volumeRun);
    type.Field("volumeLadder", &FootstepsController::volumeLadder);
    type.Field("volumeWater", &FootstepsController::volumeWater);
    type.Field("idleTime", &FootstepsController::idleTime);
    type.Field("walkNextWait", &FootstepsController::walkNextWait);
    type.Field("crouchNextWait", &FootstepsController::crouchNextWait);
    type.Field("runNextWait", &FootstepsController::runNextWait);
    type.Field("ladderNextWait", &FootstepsController::ladderNextWait);
    type.Field("waterNextWait", &FootstepsController::waterNextWait);
    type.Operation("OnJump", &FootstepsController::OnJump);
    type.Operation("PlayFootstep", &FootstepsController::PlayFootstep);
    type.Operation("GetSurfaceFootsteps", &FootstepsController::GetSurfaceFootsteps);
}

void FootstepsController::OnCreate() {
    player = Find<PlayerController>();
}

void FootstepsController::OnFrame() {
    if (player->velMagnitude <= playVelocity) {
        // Standing still preloads the timer. With `idleTime` 0.5 and a wait of 0.1, the first step
        // sounds as soon as the player moves instead of a full wait later.
        waitTime = idleTime;
        return;
    }
    waitTime += FrameTime();
    // The timer keeps running while prone, so a step can follow at once when the player gets up.
    if (player->characterState == Stance::Prone || waitTime < nextWaitTime) return;
    // A ladder standing in water falls through to the water sounds if it has no clips of its own.
    // Out of water the ladder branch is taken even when its list is empty.
    if (player->ladderReady && (!ladderFootsteps.empty() || !player->isInWater)) {
        Step(ladderFootsteps, volumeLadder, ladderNextWait);
    } else if (player->isInWater) {
        Step(waterFootsteps, volumeWater, waterNextWait);
    }
}

void FootstepsController::OnCapsuleHit(const CapsuleHit& hit) {
    // Stored before any check, so that `OnJump` and `PlayFootstep` also know the surface when no
    // timed step is due.
    surfaceUnder = hit.other.Object();
    const bool due = !eventBasedFootsteps && player->velMagnitude > playVelocity && waitTime >= nextWaitTime;
    if (due && footstepsMask.Has(surfaceUnder->GetLayer()) && IsOnFoot() && player->IsGrounded()) StepOnGround();
}

void FootstepsController::PlayFootstep() {
    // The animation sets the rhythm here, so speed, wait, layer mask and ground contact are not
    // checked.
    if (eventBasedFootsteps && IsOnFoot()) StepOnGround();
}

void FootstepsController::OnJump() {
    if (!IsOnFoot()) return;
    Play(GroundClips(), volumeJump);
    // The clips are looked up again when the delay ends, so the second foot uses the surface
    // touched by then.
    CallAfter(secondFootDelay, [this] { Play(GroundClips(), volumeJump); });
}

bool FootstepsController::IsOnFoot() const {
    return !player->isInWater && !player->ladderReady;
}

const FootstepsController::Clips& FootstepsController::GetSurfaceFootsteps() const {
    if (!surfaceDetails || !surfaceUnder) return silence;
    if (!surfaceUnder->Find<TerrainView>() && !surfaceUnder->Find<MeshView>()) return silence;
    const SurfaceDetails* surface = surfaceDetails->SurfaceAt(*surfaceUnder, Position(), surfaceID);
    return surface && surface->allowFootsteps ? surface->SurfaceFootsteps : silence;
}

const FootstepsController::Clips& FootstepsController::GroundClips() const {
    const Clips& clips = GetSurfaceFootsteps();
    // A surface that is unknown, has no clips or disallows footsteps comes back empty, so each of
    // these gets the default clips when they are allowed.
    return clips.empty() && allowDefaultFootsteps ? defaultFootsteps : clips;
}

void FootstepsController::StepOnGround() {
    if (player->characterState == Stance::Prone) return;
    if (player->characterState == Stance::Crouch) return Step(GroundClips(), volumeCrouch, crouchNextWait);
    player->isRunning ? Step(GroundClips(), volumeRun, runNextWait) : Step(GroundClips(), volumeWalk, walkNextWait);
}

void FootstepsController::Step(const Clips& clips, float volume, float nextWait) {
    Play(clips, volume);
    // An empty list leaves the previous wait in force, but the timer restarts either way, so the
    // next try comes a full wait later.
    if (!clips.empty()) nextWaitTime = nextWait;
    waitTime = 0;
}

void FootstepsController::Play(const Clips& clips, float volume) {
    if (clips.empty() || !footstepsAudio) return;
    footstepsAudio->PlayOneShot(clips[random.Range(0, static_cast<int>(clips.size()))], volume);
}
