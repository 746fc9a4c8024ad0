#pragma once

#include "game/prelude.h"

/// Plays one of its sounds now and then.
class RandomAudioClips : public Component {
public:
    std::vector<Asset<AudioClip>> sounds;
    Ref<SoundSource> audio;
    float TimeBetweenSounds = 5;  ///< Seconds.

    static void Describe(Type<RandomAudioClips>& type);

private:
    void OnStart() override { Start(PlaySounds()); }
    Routine PlaySounds();
};
