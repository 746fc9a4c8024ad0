#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// A sound held whole in memory, mixed down to one channel so that it can be placed in the world.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& name);

    /// Without a sound device only the length counts, and `samples` may be empty.
    AudioClip(float length, int sampleRate, std::span<const float> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// Seconds.
    float Length() const { return length; }

private:
    friend class Voice;

    float length;
    uint32_t buffer = 0;  ///< The mixer's; 0 without a device.
};

}  // namespace engine
