#pragma once

#include "game/core/random_helper.h"
#include "game/prelude.h"

namespace engine {
class NavAgent;
}

/// Plays a creature's steps, by the texture of the ground under it.
class NPCFootsteps : public Component {
public:
    using Clips = std::vector<Asset<AudioClip>>;

    struct Footstep {
        std::vector<Asset<Texture>> GroundTextures;
        Clips StepSounds;

        static void Describe(Type<Footstep>& type);
    };

    LayerMask footstepsMask;
    Ref<SoundSource> footstepsAudio;
    float groundRay = 5;  ///< Metres.
    std::vector<Footstep> npcFootsteps;
    Clips defaultFootsteps;
    float playVelocity = 0.1f;
    bool allowDefaultFootsteps = false;
    bool eventBasedFootsteps = false;  ///< Steps come from `PlayFootstep` and not from a timer.
    float walkVelocity = 0;            ///< Up to this speed it walks.
    float volumeWalk = 0.6f;
    float volumeRun = 0.7f;
    float walkNextWait = 0.1f;
    float runNextWait = 0.1f;

    static void Describe(Type<NPCFootsteps>& type);
    void PlayFootstep();

private:
    void OnStart() override;
    void OnFrame() override;
    /// Returns whether there was a sound for this ground.
    bool Step();
    std::span<const Asset<AudioClip>> GetSurfaceFootsteps() const;

    RandomHelper rand;
    Ref<NavAgent> agent;
    bool isWalking = false;
    float waitTime = 0;
    float nextWait = 0;
};
