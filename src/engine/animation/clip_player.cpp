/*
 * Plays and cross-fades named clips through one shared rig. `BindClips` makes a playback for each
 * clip, and `CrossFade` is the one place that starts one; it marks all others as leaving. Each
 * frame `Advance` moves the playing ones on, adds them to a single layer at their fade weights and
 * applies the result. A playback drops out by itself when it runs out or has faded away.
 */
#include "engine/animation/clip_player.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"

namespace engine {

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.CreateEarly();
    type.Field("clips", &ClipPlayer::clips);
    type.Field("defaultClip", &ClipPlayer::defaultClip);
    type.Field("playOnEnable", &ClipPlayer::playOnEnable);
    type.State("isPlaying", &ClipPlayer::IsPlaying);
    type.State("playingClip", &ClipPlayer::PlayingClip);
    type.Operation("Play", &ClipPlayer::Play);
    type.Operation("PlayDefault", &ClipPlayer::PlayDefault);
    type.Operation("Stop", &ClipPlayer::Stop);
    type.AfterRead(&ClipPlayer::BindClips);
}

void ClipPlayer::BindClips() {
    for (const auto& [name, clip] : clips) playbacks[name].binding = rig.Bind(Object(), clip);
    if (!defaultClip.empty() && !clips.contains(defaultClip)) {
        throw ContentError(fmt::format("the default clip \"{}\" is not among its clips", defaultClip));
    }
}

void ClipPlayer::OnEnable() {
    if (playOnEnable) PlayDefault();
}

ClipPlayer::Playback* ClipPlayer::Named(const std::string& name) {
    if (const auto found = playbacks.find(name); found != playbacks.end()) return &found->second;
    if (!name.empty()) LogError("{} has no clip \"{}\"", Object().FullPath(), name);
    return nullptr;
}

void ClipPlayer::Play(const std::string& name) {
    CrossFade(name, 0);
}

void ClipPlayer::CrossFade(const std::string& name, float seconds) {
    Playback* chosen = Named(name);
    if (!chosen || !IsLive()) return;
    // Only a clip that was not playing is rewound. One called back while fading out at weight 0.4
    // keeps its time and rises again from 0.4.
    if (!std::exchange(chosen->playing, true)) {
        chosen->time = chosen->speed < 0 ? chosen->binding.clip->length : 0;
        chosen->weight = 0;
    }
    // One fade time serves all playbacks, so a new call also changes the pace of fades already
    // under way.
    fadeTime = seconds;
    for (auto& [_, playback] : playbacks) {
        playback.leaving = &playback != chosen;
        if (playback.leaving && seconds <= 0) playback.playing = false;
    }
}

void ClipPlayer::Stop() {
    for (auto& [_, playback] : playbacks) playback.playing = false;
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(playbacks, [](const auto& entry) { return entry.second.playing; });
}

bool ClipPlayer::IsPlayingClip(const std::string& name) const {
    const auto found = playbacks.find(name);
    return found != playbacks.end() && found->second.playing;
}

std::string ClipPlayer::PlayingClip() const {
    for (const auto& [name, playback] : playbacks) {
        // At most one playing clip is not leaving, since `CrossFade` marks every other one.
        if (playback.playing && !playback.leaving) return name;
    }
    return {};
}

void ClipPlayer::SetSpeed(const std::string& name, float speed) {
    if (Playback* playback = Named(name)) playback->speed = speed;
}

void ClipPlayer::SetWrap(const std::string& name, Wrap wrap) {
    if (Playback* playback = Named(name)) playback->wrap = wrap;
}

void ClipPlayer::SetWrapOfAll(Wrap wrap) {
    for (auto& [_, playback] : playbacks) playback.wrap = wrap;
}

void ClipPlayer::Advance(float seconds) {
    if (!IsPlaying()) return;
    for (auto& [_, playback] : playbacks) {
        if (playback.playing) Advance(playback, seconds);
    }
    rig.CloseLayer();
    // This comes after the loop because the events it sends may start or stop clips on this
    // player.
    rig.Apply();
}

void ClipPlayer::Advance(Playback& playback, float seconds) {
    const Clip& clip = *playback.binding.clip;
    const Wrap wrap = playback.wrap == Wrap::Default ? clip.wrap : playback.wrap;
    const float before = playback.time;
    playback.time += seconds * playback.speed;
    playback.weight = MoveTowards(playback.weight, playback.leaving ? 0 : 1, FractionOf(seconds, fadeTime));

    rig.Add(playback.binding, WrapTime(playback.time, clip.length, wrap), playback.weight);
    // Events get the unwrapped times, from which the rig works out repeats. A clip that is fading
    // out sends none.
    if (!playback.leaving) rig.Pass(playback.binding, before, playback.time, wrap);

    // The last pose has been added by now, held at the clip's end. The comparison is strict
    // because `Pass` leaves out the end of a step: an event at 1 in a clip of length 1 is sent
    // only once the time goes beyond 1.
    const bool ranOut =
        (wrap == Wrap::Default || wrap == Wrap::Once) && (playback.time > clip.length || playback.time < 0);
    if (ranOut || (playback.leaving && playback.weight == 0)) playback.playing = false;
}

}  // namespace engine
