#pragma once

#include "engine/scene/component.h"
#include "engine/video/video_clip.h"

namespace engine {

class Decoder;
class SoundSource;
class Texture;
class TypeRegistry;

/// Plays a video into a texture and through a sound source. Like sound, it runs on real time.
class VideoPlayer : public Component {
public:
    Asset<Texture> target;  ///< A blank texture of any size.
    Ref<SoundSource> speaker;
    bool loop = false;
    bool playOnStart = false;

    VideoPlayer();
    ~VideoPlayer() override;
    static void Describe(Type<VideoPlayer>& type);

    const Asset<VideoClip>& Clip() const { return clip; }
    /// Another clip stops the one that plays.
    void SetClip(Asset<VideoClip> newClip);

    /// Opens the clip, after which the current frame shows even while paused. `Play` does so itself.
    void Prepare();
    bool IsPrepared() const { return decoder != nullptr; }

    void Play();
    void Pause();
    /// Closes the clip and goes back to its start.
    void Stop();
    bool IsPlaying() const { return playing; }

    /// Seconds. A clip that has run out stays at its end.
    double Time() const { return time; }
    int64_t Frame() const;
    /// Clamped to the clip.
    void SeekFrame(int64_t frame);

private:
    static constexpr int64_t noFrame = -1;

    void OnStart() override;
    void OnAfterFrame() override;
    void OnDisable() override { Stop(); }

    void StartSound() const;
    void ShowFrame(int64_t frame);

    Asset<VideoClip> clip;
    std::unique_ptr<Decoder> decoder;
    int64_t decodedFrame = noFrame;
    double time = 0;
    bool playing = false;
};

void RegisterVideoTypes(TypeRegistry& types);

}  // namespace engine
