/*
 * Plays a clip through an OpenAL source while keeping time on its own, so that without a channel
 * `Update` still moves the clock and only the sound is missing.
 */
#include "engine/audio/voice.h"

#include <utility>

#include <AL/al.h>

namespace engine {

Voice::Voice(Asset<AudioClip> sound, float volume, float startTime)
    : clip(std::move(sound)), volume(volume), time(startTime) {
    if (!clip->buffer) return;
    alGenSources(1, &channel);
    if (!channel) return;
    alSourcei(channel, AL_BUFFER, clip->buffer);
    // Positions count from the listener, which is how `Mix::direction` is given.
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(channel, AL_SEC_OFFSET, startTime);
}

Voice::~Voice() {
    if (channel) alDeleteSources(1, &channel);
}

void Voice::Update(float seconds, const Mix& mix, bool loop) {
    if (!paused) time += seconds * mix.pitch;
    if (loop) time = Repeat(time, clip->Length());
    if (!channel) return;

    alSourcef(channel, AL_GAIN, mix.gain * volume);
    alSourcef(channel, AL_PITCH, mix.pitch);
    alSourcei(channel, AL_LOOPING, loop);
    // The mixer's space is right-handed, with -z ahead.
    alSource3f(channel, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    // Acts only when the state changes, since playing a source that already plays starts it over.
    // The first unpaused update finds `sounding` false and starts it.
    if (std::exchange(sounding, !paused) == paused) sounding ? alSourcePlay(channel) : alSourcePause(channel);
}

}  // namespace engine
