/*
 * Reads a sound file, averages its channels into one and hands the result to OpenAL as a 16-bit
 * buffer for voices to play. Without a sound device the samples are neither decoded nor uploaded,
 * and only the length is kept.
 */
#include "engine/audio/audio_clip.h"

#include <numeric>

#include <AL/al.h>
#include <sndfile.hh>

#include "engine/audio/audio.h"
#include "engine/scene/assets.h"

namespace engine {
namespace {

// A frame holds one sample per channel, side by side: a stereo frame of 0.5 and -0.1 becomes 0.2.
// Reading ends when a block comes back with no frames.
std::vector<float> ReadMono(SndfileHandle& file) {
    constexpr sf_count_t blockFrames = 4096;
    const int channels = file.channels();
    std::vector<float> block(blockFrames * channels);
    std::vector<float> mono;
    while (const sf_count_t frames = file.readf(block.data(), blockFrames)) {
        for (auto frame = block.begin(); frame != block.begin() + frames * channels; frame += channels) {
            mono.push_back(std::accumulate(frame, frame + channels, 0.f) / channels);
        }
    }
    return mono;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    SndfileHandle file(Assets::Get().PathOf(name).c_str());
    if (file.error()) throw ContentError(name, file.strError());
    // A file that was cut short has no known length.
    if (file.frames() <= 0 || file.frames() == SF_COUNT_MAX)
        throw ContentError(name, "the sound is empty or cut short");
    // The cast keeps the fraction: 22050 frames at 44100 a second last 0.5 seconds, not 0.
    const float length = static_cast<float>(file.frames()) / file.samplerate();
    return std::make_shared<AudioClip>(length, file.samplerate(),
                                       Audio::Get().HasDevice() ? ReadMono(file) : std::vector<float>{});
}

AudioClip::AudioClip(float length, int sampleRate, std::span<const float> samples) : length(length) {
    if (!Audio::Get().HasDevice()) return;
    std::vector<int16_t> levels(samples.size());
    // Clamped first, since a sample beyond 1 would not fit 16 bits; 0.5 becomes 16383.
    std::ranges::transform(samples, levels.begin(), [](float sample) { return Clamp(sample, -1, 1) * INT16_MAX; });
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, levels.data(), std::span(levels).size_bytes(), sampleRate);
}

AudioClip::~AudioClip() {
    if (buffer) alDeleteBuffers(1, &buffer);
}

}  // namespace engine
