#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/maths.h"
#include "engine/scene/asset.h"

namespace engine {

/// How a source's sounds reach the listener this frame.
struct Mix {
    float gain = 1;
    float pitch = 1;
    Vec3 direction;  ///< In the listener's frame; zero for a sound that comes from nowhere in particular.
};

/// One playing of a clip. It keeps its own time, so the game behaves the same with and without a sound device.
class Voice {
public:
    Voice(Asset<AudioClip> clip, float volume, float startTime);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Moves on by `seconds` of real time and tells the mixer.
    void Update(float seconds, const Mix& mix, bool loop);

    bool IsOver() const { return time >= clip->Length(); }
    float Time() const { return time; }

    const Asset<AudioClip> clip;
    bool paused = false;

private:
    float volume;
    float time;
    uint32_t channel = 0;  ///< The mixer's; 0 without a device, or when all are taken.
    bool sounding = false;
};

}  // namespace engine
