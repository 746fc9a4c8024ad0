#pragma once

#include "game/save/saveable.h"
#include "game/world/screen.h"

/// A monitor that shows what one of several cameras sees.
class CCTV : public Screen, public ISaveable {
public:
    std::vector<Ref<Camera>> Cameras;
    int channel = 0;
    float antiSpam = 1;  ///< Seconds between changes of channel.
    Asset<AudioClip> ChangeChannelSound;

    static void Describe(Type<CCTV>& type);

    void ChangeChannel();
    void TurnOnOff();

    void OnSave(Json& block) override;
    void OnLoad(const SavedBlock& block) override;

private:
    void OnStart() override;
    void OnFrame() override;
    int ChannelCount() const { return static_cast<int>(Cameras.size()); }

    Ref<SoundSource> audioSource;
    Asset<Texture> currentRender;
    bool canChange = true;
};
