/*
 * Turns what the game asks of a source into voices and works out how they reach the listener.
 * Playing only creates a voice and enters the source in the mixer's list; `Audio::Update` then
 * calls `UpdateVoices`, which drops finished voices, passes one `Mix` to the rest and says whether
 * the source stays listed.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace engine {

void SoundSource::Describe(Type<SoundSource>& type) {
    type.CreateEarly();
    type.Field("clip", &SoundSource::clip);
    type.Field("volume", &SoundSource::volume);
    type.Field("pitch", &SoundSource::pitch);
    type.Field("loop", &SoundSource::loop);
    type.Field("playOnEnable", &SoundSource::playOnEnable);
    type.Field("spatialBlend", &SoundSource::spatialBlend);
    type.Field("minDistance", &SoundSource::minDistance);
    type.Field("maxDistance", &SoundSource::maxDistance);
    type.State("isPlaying", &SoundSource::IsPlaying);
    type.State("time", &SoundSource::Time);
    type.Operation("Play", &SoundSource::Play);
    type.Operation("PlayOneShot", &SoundSource::PlayOneShot);
    type.Operation("Stop", &SoundSource::Stop);
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::Play() {
    // Only the same clip resumes; a paused voice of another clip, or one already playing, is
    // replaced from the start.
    if (voice && voice->paused && voice->clip == clip) {
        voice->paused = false;
    } else {
        PlayFrom(0);
    }
}

void SoundSource::PlayFrom(float seconds) {
    // Dropped before the checks, so asking for no clip, or while not live, still ends the current
    // sound.
    voice.reset();
    if (!clip || !IsLive()) return;
    // A full 1, because the source's volume arrives through the mix and follows later changes.
    voice.emplace(clip, 1.f, seconds);
    JoinMixer();
}

void SoundSource::PlayOneShot(const Asset<AudioClip>& sound, float volumeScale) {
    if (!sound || !IsLive()) return;
    oneShots.emplace_back(sound, volumeScale, 0.f);
    JoinMixer();
}

// The source stays in the mixer's list until the next `UpdateVoices`; `inMixer` keeps a `Play`
// before then from listing it twice.
void SoundSource::Stop() {
    voice.reset();
    oneShots.clear();
}

void SoundSource::SetPaused(bool paused) {
    if (voice) voice->paused = paused;
    for (Voice& oneShot : oneShots) oneShot.paused = paused;
}

bool SoundSource::IsPlaying() const {
    return (voice && !voice->paused) || !std::ranges::all_of(oneShots, &Voice::paused);
}

void SoundSource::JoinMixer() {
    if (!std::exchange(inMixer, true)) Audio::Get().sounding.emplace_back(this);
}

Mix SoundSource::CurrentMix() const {
    // Above zero, so that a voice's time goes forwards and it comes to an end.
    constexpr float lowestPitch = 0.01f;
    Mix mix{.gain = Clamp01(volume), .pitch = std::max(pitch, lowestPitch)};
    const Ref<SoundListener> listener = Audio::Get().Listener();
    if (!listener) return mix;

    const Vec3 offset = Inverse(listener->Rotation()) * (Position() - listener->Position());
    const float distance = Length(offset);
    // The inverse-distance law, drawn down to nothing at the far end.
    const float loudness =
        distance <= minDistance ? 1 : minDistance / distance * InverseLerp(maxDistance, minDistance, distance);
    // With the default distances, a source 16 metres away has loudness 2 / 16 * 0.5 = 0.0625; a
    // blend of 0.5 then gives a factor of about 0.53.
    mix.gain *= Lerp(1.f, loudness, spatialBlend);

    // A sound at the listener's own feet or hands is centred, however its object sways.
    constexpr float nearestPanned = 0.3f;
    const bool panned = spatialBlend > 0 && Length(Horizontal(offset)) > nearestPanned;
    // Being farther than `nearestPanned` also keeps this division off zero.
    if (panned) mix.direction = Lerp(axis::forward, offset / distance, spatialBlend);
    return mix;
}

bool SoundSource::UpdateVoices(float seconds) {
    // A voice leaves a frame after its time is up: the mixer started it that much later.
    if (voice && voice->IsOver()) voice.reset();
    oneShots.remove_if([](const Voice& oneShot) { return oneShot.IsOver(); });

    const Mix mix = CurrentMix();
    if (voice) voice->Update(seconds, mix, loop);
    for (Voice& oneShot : oneShots) oneShot.Update(seconds, mix, false);
    // False makes the mixer drop the source and lets `JoinMixer` list it again.
    return inMixer = voice || !oneShots.empty();
}

Ref<SoundSource> PlayAt(const Asset<AudioClip>& clip, Vec3 position, float volume, float spatialBlend) {
    if (!clip) return {};
    SceneObject& object = CreateObject("OneShotAudio");
    object.SetPosition(position);
    object.DestroyAfter(clip->Length());
    SoundSource& source = object.Add<SoundSource>();
    source.clip = clip;
    source.volume = volume;
    source.spatialBlend = spatialBlend;
    // Last, because `PlayFrom` takes the clip as it stands at the call.
    source.Play();
    return source;
}

}  // namespace engine
