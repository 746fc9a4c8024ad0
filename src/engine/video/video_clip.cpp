/*
 * Checks a video by decoding its first picture, and reads its whole sound track into memory.
 */
#include "engine/video/video_clip.h"

#include "engine/audio/audio.h"
#include "engine/base/errors.h"
#include "engine/video/decoder.h"

namespace engine {

std::shared_ptr<VideoClip> VideoClip::Load(const std::string& name) {
    Decoder pictures(name, Decoder::Track::Pictures);
    if (!pictures.Next()) throw ContentError(name, "the video has no pictures");
    auto clip = std::make_shared<VideoClip>(VideoClip{pictures.Length(), pictures.FrameRate()});
    // Written as a negation so that NaN is turned down too.
    if (!(clip->length > 0 && clip->frameRate > 0)) throw ContentError(name, "the video has no length or frame rate");

    if (Decoder sound(name, Decoder::Track::Sound); sound.HasTrack()) {
        std::vector<float> samples;
        while (Audio::Get().HasDevice() && sound.Next()) sound.AppendSamples(samples);
        clip->sound = std::make_shared<AudioClip>(static_cast<float>(clip->length), sound.SampleRate(), samples);
    }
    return clip;
}

}  // namespace engine
