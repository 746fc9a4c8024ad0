#pragma once

#include <list>
#include <optional>

#include "engine/audio/voice.h"
#include "engine/base/recycled.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, and any number of one-shots over it. It is silent unless live, and whatever is asked to
/// play no clip does nothing.
class SoundSource : public Component {
public:
    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    float spatialBlend = 1;  ///< 0 sounds the same everywhere; 1 comes from the object.
    float minDistance = 2;   ///< Metres within which it is at full volume.
    float maxDistance = 30;  ///< Metres beyond which it is not heard.

    static void Describe(Type<SoundSource>& type);

    /// From the start, or from where this clip was paused.
    void Play();
    void PlayFrom(float seconds);
    void PlayOneShot(const Asset<AudioClip>& sound, float volumeScale = 1);
    /// These three also take the one-shots.
    void Stop();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }

    /// The clip or a one-shot, and not paused.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Time() const { return voice ? voice->Time() : 0; }

private:
    friend class Audio;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void SetPaused(bool paused);
    void JoinMixer();
    Mix CurrentMix() const;
    /// Returns whether any voice is left.
    bool UpdateVoices(float seconds);

    std::optional<Voice> voice;
    /// Their nodes are recycled, so that a footstep allocates nothing once a few have played.
    std::list<Voice, Recycled<Voice>> oneShots;
    bool inMixer = false;
};

/// Plays a clip from an object "OneShotAudio", which is destroyed when it has had the time. Empty without a clip.
Ref<SoundSource> PlayAt(const Asset<AudioClip>& clip, Vec3 position, float volume = 1, float spatialBlend = 1);

}  // namespace engine
