/*
 * Shows one of several cameras on a screen. All cameras draw into one shared texture, and OnFrame
 * enables at most the chosen one, so switching channel or power only changes fields that the next
 * frame applies.
 */
#include "game/world/cctv.h"

#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "game/save/saved_block.h"

void CCTV::Describe(Type<CCTV>& type) {
    type.Extends<Screen>();
    type.Field("Cameras", &CCTV::Cameras);
    type.Field("channel", &CCTV::channel);
    type.Field("antiSpam", &CCTV::antiSpam);
    type.Field("ChangeChannelSound", &CCTV::ChangeChannelSound);
    type.Field("isOn", &CCTV::isOn);
    type.State("canChange", &CCTV::canChange);
    type.Operation("ChangeChannel", &CCTV::ChangeChannel);
    type.Operation("TurnOnOff", &CCTV::TurnOnOff);
}

void CCTV::OnStart() {
    audioSource = Find<SoundSource>();
    if (Cameras.empty()) return LogError("[CCTV] Please assign at least one cctv camera.");
    currentRender = MakeRenderTexture();
    for (const Ref<Camera> camera : Cameras) {
        // Cameras start disabled; OnFrame turns on the one that is needed.
        camera->SetEnabled(false);
        camera->target = currentRender;
    }
}

void CCTV::OnFrame() {
    if (Cameras.empty()) return;
    // Brings an authored channel back into range: 5 with three cameras becomes 0.
    if (channel < 0 || channel >= ChannelCount()) channel = 0;
    for (int i = 0; i < ChannelCount(); ++i) Cameras[i]->SetEnabled(isOn && i == channel);
    ShowPicture(isOn ? currentRender : nullptr);
}

void CCTV::ChangeChannel() {
    constexpr float changeVolume = 0.5f;
    if (!isOn || !canChange || Cameras.empty()) return;
    PlayAt(ChangeChannelSound, Position(), changeVolume);
    // Wraps around: with three cameras, channel 2 is followed by 0.
    channel = (channel + 1) % ChannelCount();
    canChange = false;
    // Further changes are ignored until antiSpam seconds have passed.
    CallAfter(antiSpam, [this] { canChange = true; });
}

void CCTV::TurnOnOff() {
    isOn = !isOn;
    if (audioSource) PlaySwitchSound(*audioSource);
}

void CCTV::OnSave(Json& block) {
    block.Set("isOn", isOn);
    block.Set("channel", channel);
}

void CCTV::OnLoad(const SavedBlock& block) {
    // A block without a channel keeps the present one; if GetInRange yields no value, the first
    // camera is chosen.
    if (block.Has("channel")) channel = block.GetInRange("channel", 0, ChannelCount() - 1).value_or(0);
    block.Read("isOn", isOn);
}
