#pragma once

#include "game/world/lamp_colors.h"
#include "game/world/screen.h"

class VCRPlayer;

namespace engine {
struct VideoClip;
class VideoPlayer;
}  // namespace engine

/// The television of a tape player: it shows the tape, or else a still that says what the player is doing.
class VCRTV : public Screen {
public:
    enum class OSD { NoInput, InsertTape, Zero, Pause, Stop, Rewind };

    Ref<VideoPlayer> videoPlayer;
    Ref<SoundSource> videoAudio, soundsAudio;
    Asset<Texture> NoInput, InsertTape, ZeroZero, Paused, Stop, Rewind;
    Ref<Light> DisplayLight;
    Color DisplayNoTape = lamp::blue;
    Color DisplayPlaying = colors::white;
    bool TurnOn = false;

    Ref<VCRPlayer> VCR;
    int64_t lastFrame = 0;  ///< Where playing goes on from.

    static void Describe(Type<VCRTV>& type);

    void PowerOnOff(bool clickSound);
    void EnableScreen(bool on) const;
    void SetOsdScreen(OSD screen);
    /// Whether the player is switched on.
    void SetInput(bool state);
    /// Whether there is a tape in the player.
    void SetVideoSource(bool state, bool changeOSD);
    void PlayVideo(const Asset<VideoClip>& clip);
    void PauseVideo();
    /// Cues a tape that was saved part-way.
    void PauseVideoAT(int64_t frame, const Asset<VideoClip>& clip, bool on);
    int64_t CurrentFrame() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Cue(const Asset<VideoClip>& clip);
    void StopVideo();
    void Refresh() const;

    Asset<Texture> renderTexture, osdTex;
    Asset<VideoClip> lastClip;  ///< Set once a tape has been started.
    bool hasTape = false;
    bool isRender = false;  ///< It shows the tape and not a still.
};
