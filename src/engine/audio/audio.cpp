/*
 * Opens the sound output and keeps two lists: the enabled listeners, and the sources with voices
 * to play. `Update` moves the voices of each listed source on by the frame's time and drops the
 * sources that have none left, with or without a device.
 */
#include "engine/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/scene/type_registry.h"

namespace engine {

struct Audio::Device {
    static std::unique_ptr<Device> Open(SoundOutput output) {
        constexpr ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT,
                                             ALC_FREQUENCY,
                                             loopbackRate,
                                             0};
        const bool loopback = output == SoundOutput::Loopback;
        auto device = std::make_unique<Device>();
        device->handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device->handle) device->context = alcCreateContext(device->handle, loopback ? loopbackFormat : nullptr);
        // Returning here destroys `device`, whose destructor closes a handle that opened without a
        // context.
        if (!device->context) return nullptr;
        alcMakeContextCurrent(device->context);
        alDistanceModel(AL_NONE);  // Sources work out their own loudness.
        return device;
    }

    ~Device() {
        // The context has to stop being current before it is destroyed, and the device can close
        // only after its context is gone.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

Audio::Audio(SoundOutput output) {
    // Registered before the early returns, so that the types are known in silence too.
    TypeRegistry::Get().Add<SoundListener, SoundSource>();
    sounding.reserve(mostSounding);
    if (output == SoundOutput::None) return;
    device = Device::Open(output);
    if (!device) LogInfo("There is no sound device; the game runs in silence.");
}

Audio::~Audio() = default;

void Audio::Update() {
    if (device) alListenerf(AL_GAIN, std::max(masterVolume, 0.f));
    // The test does work as well: it moves each source's voices on, and it clears out references
    // to sources that are gone.
    std::erase_if(sounding,
                  [](Ref<SoundSource> source) { return !source || !source->UpdateVoices(UnscaledFrameTime()); });
}

// Needs a loopback output. Half a second gives 22050 samples.
std::vector<Vec2> Audio::Render(float seconds) {
    std::vector<Vec2> samples(RoundToInt(seconds * loopbackRate));
    alcRenderSamplesSOFT(device->handle, samples.data(), samples.size());
    return samples;
}

void SoundListener::OnEnable() {
    Audio::Get().listeners.emplace_back(this);
}

// Removed wherever it stands in the list; if it was the last, the one enabled before it hears
// again.
void SoundListener::OnDisable() {
    std::erase(Audio::Get().listeners, Ref<SoundListener>(this));
}

}  // namespace engine
