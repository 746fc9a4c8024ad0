#pragma once

#include "engine/base/service.h"
#include "engine/scene/component.h"

namespace engine {

class SoundSource;

enum class SoundOutput {
    None,
    Speakers,  ///< Or none, when there is no sound device.
    Loopback,  ///< Mixed on demand by `Audio::Render`.
};

/// The ears. Of several that are live, the one enabled last hears.
class SoundListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The mixer. Sound runs on real time, so it goes on while the game is paused.
class Audio : public Service<Audio> {
public:
    static constexpr int loopbackRate = 44100;

    float masterVolume = 1;

    explicit Audio(SoundOutput output);
    ~Audio();

    bool HasDevice() const { return device != nullptr; }
    Ref<SoundListener> Listener() const { return listeners.empty() ? nullptr : listeners.back(); }

    void Update();

    /// The next samples of a loopback output, left in x and right in y.
    std::vector<Vec2> Render(float seconds);

private:
    friend class SoundListener;
    friend class SoundSource;
    struct Device;

    /// As many as the mixing library plays at once by default. The list of those sounding has that room from the
    /// start, so that it does not grow while the game runs.
    static constexpr size_t mostSounding = 256;

    std::unique_ptr<Device> device;
    std::vector<Ref<SoundListener>> listeners;
    std::vector<Ref<SoundSource>> sounding;
};

}  // namespace engine
