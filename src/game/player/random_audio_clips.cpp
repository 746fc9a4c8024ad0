/*
 * Runs one endless routine that plays a random clip, then waits TimeBetweenSounds.
 */
#include "game/player/random_audio_clips.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/type.h"
#include "game/core/random_item.h"

void RandomAudioClips::Describe(Type<RandomAudioClips>& type) {
    type.Field("sounds", &RandomAudioClips::sounds);
    type.Field("audio", &RandomAudioClips::audio);
    type.Field("TimeBetweenSounds", &RandomAudioClips::TimeBetweenSounds);
}

Routine RandomAudioClips::PlaySounds() {
    while (true) {
        // Waits once more, not until the clip ends: at 5 seconds, a clip of 12 seconds is replaced
        // after 10.
        if (audio->IsPlaying()) co_await Seconds{TimeBetweenSounds};
        audio->clip = RandomItem(sounds);
        audio->Play();
        co_await Seconds{TimeBetweenSounds};
    }
}
