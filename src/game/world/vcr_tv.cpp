/*
 * Plays the tape and decides what the screen shows: nothing when off, the tape's picture while
 * isRender is set, and otherwise a still. Changes to isOn, isRender and osdTex take effect through
 * Refresh, which sets sound, light and picture together. lastFrame carries the position from a
 * pause or power cut to the next Cue. While the clip plays, OnFrame reports its time to the deck,
 * and near the end it tells the deck that the tape is over.
 */
#include "game/world/vcr_tv.h"

#include "engine/audio/sound_source.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/scene/type.h"
#include "engine/video/video_player.h"
#include "game/world/vcr_player.h"

void VCRTV::Describe(Type<VCRTV>& type) {
    type.Extends<Screen>();
    type.Field("videoPlayer", &VCRTV::videoPlayer);
    type.Field("videoAudio", &VCRTV::videoAudio);
    type.Field("soundsAudio", &VCRTV::soundsAudio);
    type.Field("NoInput", &VCRTV::NoInput);
    type.Field("InsertTape", &VCRTV::InsertTape);
    type.Field("ZeroZero", &VCRTV::ZeroZero);
    type.Field("Paused", &VCRTV::Paused);
    type.Field("Stop", &VCRTV::Stop);
    type.Field("Rewind", &VCRTV::Rewind);
    type.Field("DisplayLight", &VCRTV::DisplayLight);
    type.Field("DisplayNoTape", &VCRTV::DisplayNoTape);
    type.Field("DisplayPlaying", &VCRTV::DisplayPlaying);
    type.Field("TurnOn", &VCRTV::TurnOn);
    type.State("isOn", &VCRTV::isOn);
    type.State("lastFrame", &VCRTV::lastFrame);
    type.State("isRender", &VCRTV::isRender);
    type.State("osdTex", &VCRTV::osdTex);
    type.Operation("PowerOnOff", &VCRTV::PowerOnOff);
    type.Operation("EnableScreen", &VCRTV::EnableScreen);
    type.Operation("SetOsdScreen", &VCRTV::SetOsdScreen);
    type.Operation("SetInput", &VCRTV::SetInput);
    type.Operation("SetVideoSource", &VCRTV::SetVideoSource);
    type.Operation("PlayVideo", &VCRTV::PlayVideo);
    type.Operation("PauseVideo", &VCRTV::PauseVideo);
}

void VCRTV::OnCreate() {
    renderTexture = MakeRenderTexture();
    osdTex = NoInput;
}

void VCRTV::OnStart() {
    videoAudio->spatialBlend = 1;
    videoPlayer->speaker = videoAudio;
    videoPlayer->target = renderTexture;
    videoPlayer->loop = false;
    isOn = TurnOn;
    Refresh();
}

void VCRTV::OnFrame() {
    // In a clip of 60 seconds the end is reported from 59.9 on, so the time need not reach the
    // exact length.
    constexpr double lastMoment = 0.1;  // Seconds.
    if (!VCR || !videoPlayer->IsPrepared()) return;
    if (videoPlayer->IsPlaying()) VCR->UpdateClipTime(videoPlayer->Time());
    // isPlaying is tested first because lastClip is null until a tape has been started.
    if (!VCR->isPlaying || videoPlayer->Time() < lastClip->length - lastMoment) return;
    VCR->OnTapeEnd();
    SetOsdScreen(OSD::Stop);
    StopVideo();
}

// The clip runs on with the television off; only its sound, light and picture are cut.
void VCRTV::PowerOnOff(bool clickSound) {
    isOn = !isOn;
    if (clickSound) PlaySwitchSound(*soundsAudio);
    Refresh();
}

void VCRTV::Refresh() const {
    videoAudio->volume = isOn ? 1 : 0;
    if (DisplayLight) {
        DisplayLight->SetEnabled(isOn);
        DisplayLight->color = isRender ? DisplayPlaying : DisplayNoTape;
    }
    EnableScreen(isOn);
}

void VCRTV::EnableScreen(bool on) const {
    ShowPicture(!on ? nullptr : isRender ? renderTexture : osdTex);
}

void VCRTV::SetOsdScreen(OSD screen) {
    // In the order of OSD, whose value is the index: OSD::Pause is 3 and gives Paused.
    const Asset<Texture> stills[] = {NoInput, InsertTape, ZeroZero, Paused, Stop, Rewind};
    osdTex = stills[static_cast<int>(screen)];
    isRender = false;
    Refresh();
}

void VCRTV::SetInput(bool state) {
    if (state) {
        // Switching the deck off stopped the video player, so the clip is cued again at lastFrame.
        if (lastClip) Cue(lastClip);
        // A tape played to its end is back at its first frame, but the player still counts it as played.
        SetOsdScreen(!hasTape ? OSD::InsertTape : VCR && VCR->IsStarted() ? OSD::Pause : OSD::Zero);
    } else {
        // Read before Stop, so that switching on again finds the place.
        lastFrame = CurrentFrame();
        videoPlayer->Stop();
        SetOsdScreen(OSD::NoInput);
    }
}

void VCRTV::SetVideoSource(bool state, bool changeOSD) {
    hasTape = state;
    StopVideo();
    if (!state) {
        // Otherwise SetInput would cue the removed tape when the deck is next switched on.
        lastClip = nullptr;
        renderTexture->Erase();
    }
    if (changeOSD) SetOsdScreen(state ? OSD::Zero : OSD::InsertTape);
}

void VCRTV::PlayVideo(const Asset<VideoClip>& clip) {
    // Cue seeks to lastFrame, so a paused tape goes on from where it was.
    Cue(clip);
    isRender = true;
    Refresh();
    videoPlayer->Play();
}

void VCRTV::PauseVideo() {
    lastFrame = CurrentFrame();
    videoPlayer->Pause();
}

void VCRTV::PauseVideoAT(int64_t frame, const Asset<VideoClip>& clip, bool on) {
    // Must be set before Cue, which seeks to it.
    lastFrame = frame;
    Cue(clip);
    // Can switch the television on but never off.
    isOn |= on;
    SetOsdScreen(OSD::Pause);
}

int64_t VCRTV::CurrentFrame() const {
    // While the video player is not prepared, the stored frame stands in for its own.
    return videoPlayer->IsPrepared() ? videoPlayer->Frame() : lastFrame;
}

void VCRTV::Cue(const Asset<VideoClip>& clip) {
    hasTape = true;
    videoPlayer->SetClip(lastClip = clip);
    videoPlayer->Prepare();
    videoPlayer->SeekFrame(lastFrame);
}

void VCRTV::StopVideo() {
    videoPlayer->Stop();
    lastFrame = 0;
}
