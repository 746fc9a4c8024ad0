/*
 * Plays a clip by a clock of its own: each frame advances the time, and the picture follows from
 * it. Play opens the decoder where there is none, Pause keeps it and the time, and Stop drops
 * both. The speaker is started at the current time and is not consulted afterwards.
 */
#include "engine/video/video_player.h"

#include "engine/audio/sound_source.h"
#include "engine/render/texture.h"
#include "engine/scene/type_registry.h"
#include "engine/video/decoder.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;

// Defined where Decoder is complete, as destroying a unique_ptr to it requires.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::Clip, &VideoPlayer::SetClip);
    type.Field("target", &VideoPlayer::target);
    type.Field("speaker", &VideoPlayer::speaker);
    type.Field("loop", &VideoPlayer::loop);
    type.Field("playOnStart", &VideoPlayer::playOnStart);
    type.State("isPlaying", &VideoPlayer::IsPlaying);
    type.State("time", &VideoPlayer::Time);
    type.State("frame", &VideoPlayer::Frame);
    type.Operation("Play", &VideoPlayer::Play);
    type.Operation("Pause", &VideoPlayer::Pause);
    type.Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetClip(Asset<VideoClip> newClip) {
    // Setting the same clip again does not interrupt it.
    if (clip && newClip != clip) Stop();
    clip = std::move(newClip);
}

void VideoPlayer::Prepare() {
    if (!clip || decoder) return;
    decoder = std::make_unique<Decoder>(std::string(clip.Name()), Decoder::Track::Pictures);
    decodedFrame = noFrame;
}

void VideoPlayer::Play() {
    Prepare();
    // A second Play while playing must not restart the sound.
    if (!decoder || std::exchange(playing, true)) return;
    if (time >= clip->length) time = 0;
    StartSound();
}

void VideoPlayer::Pause() {
    if (std::exchange(playing, false) && speaker) speaker->Stop();
}

void VideoPlayer::Stop() {
    Pause();
    decoder.reset();
    time = 0;
}

int64_t VideoPlayer::Frame() const {
    constexpr double roundingSlack = 1e-6;
    // A frame number divided by the rate and multiplied again can land just below itself, and the
    // cast would then drop to the frame before.
    return clip ? static_cast<int64_t>(time * clip->frameRate + roundingSlack) : 0;
}

void VideoPlayer::SeekFrame(int64_t frame) {
    if (!clip) return;
    time = std::clamp(static_cast<double>(frame) / clip->frameRate, 0.0, clip->length);
    if (playing) StartSound();
}

void VideoPlayer::OnStart() {
    if (playOnStart) Play();
}

void VideoPlayer::OnAfterFrame() {
    if (playing) time = std::min(time + UnscaledFrameTime(), clip->length);
    if (playing && time == clip->length) {
        // Pause has to come first, for Play does nothing while playing; it then finds the time at
        // the end and starts from 0.
        Pause();
        if (loop) Play();
    }
    if (decoder && target && Frame() != decodedFrame) ShowFrame(Frame());
}

void VideoPlayer::StartSound() const {
    if (!speaker) return;
    speaker->clip = clip->sound;
    speaker->PlayFrom(static_cast<float>(time));
}

void VideoPlayer::ShowFrame(int64_t frame) {
    // Within a second, decoding onwards is cheaper than going back to a key frame.
    const bool reachable = frame > decodedFrame && static_cast<double>(frame - decodedFrame) < clip->frameRate;
    if (!reachable) decoder->Seek(time);
    // Noted before decoding, so a frame past the last picture is not sought again every time.
    decodedFrame = frame;
    while (decoder->Next()) {
        // Rounding makes up for coarse timestamps: 0.033 seconds at 30 frames a second is 0.99,
        // which counts as frame 1.
        if (std::llround(decoder->Time() * clip->frameRate) >= frame) return decoder->CopyPicture(target->EditPixels());
    }
}

void RegisterVideoTypes(TypeRegistry& types) {
    types.Add<VideoPlayer>();
}

}  // namespace engine
