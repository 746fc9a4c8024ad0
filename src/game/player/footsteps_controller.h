#pragma once

#include "engine/physics/listeners.h"
#include "game/core/random_helper.h"
#include "game/items/surface_details.h"

class PlayerController;

/// The sound of the player's steps, chosen by what they walk on. Waits are seconds between steps.
class FootstepsController : public Component, public CapsuleListener {
public:
    using Clips = std::vector<Asset<AudioClip>>;

    Ref<SoundSource> footstepsAudio;
    LayerMask footstepsMask;
    SurfaceID surfaceID = SurfaceID::Texture;
    Asset<SurfaceDetailsScriptable> surfaceDetails;
    Clips defaultFootsteps, ladderFootsteps, waterFootsteps;
    float playVelocity = 0.1f;  ///< Metres a second, at or below which the player stands still.
    bool allowDefaultFootsteps = false;
    bool eventBasedFootsteps = false;  ///< An animation calls `PlayFootstep` for the steps on the ground.

    float volumeJump = 0.6f;
    float volumeWalk = 0.6f;
    float volumeCrouch = 0.5f;
    float volumeRun = 0.7f;
    float volumeLadder = 0.6f;
    float volumeWater = 0.6f;

    float idleTime = 0.5f;  ///< Counts as already waited when the player sets off.
    float walkNextWait = 0.1f;
    float crouchNextWait = 0.1f;
    float runNextWait = 0.1f;
    float ladderNextWait = 0.1f;
    float waterNextWait = 0.1f;

    static void Describe(Type<FootstepsController>& type);

    /// Both feet in quick succession.
    void OnJump();
    void PlayFootstep();
    /// Of the surface last touched.
    const Clips& GetSurfaceFootsteps() const;

    void OnCapsuleHit(const CapsuleHit& hit) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool IsOnFoot() const;
    const Clips& GroundClips() const;
    void StepOnGround();
    void Step(const Clips& clips, float volume, float nextWait);
    void Play(const Clips& clips, float volume);

    Ref<PlayerController> player;
    Ref<SceneObject> surfaceUnder;
    RandomHelper random;
    float waitTime = 0;
    float nextWaitTime = 0;
};
