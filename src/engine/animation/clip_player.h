#pragma once

#include <map>

#include "engine/animation/animation.h"
#include "engine/animation/rig.h"

namespace engine {

/// Plays named clips on its object and the objects under it. An empty name is passed over; an unknown one is logged.
class ClipPlayer : public Animated {
public:
    static constexpr float usualFade = 0.3f;

    std::string defaultClip;
    bool playOnEnable = false;

    static void Describe(Type<ClipPlayer>& type);

    /// Stops the others. A clip that is already playing goes on from where it is.
    void Play(const std::string& name);
    void PlayDefault() { Play(defaultClip); }
    /// Fades this clip in and the others out.
    void CrossFade(const std::string& name, float seconds = usualFade);
    /// Leaves the pose as it is.
    void Stop();

    bool IsPlaying() const;
    bool IsPlayingClip(const std::string& name) const;
    /// The clip last started, while it plays.
    std::string PlayingClip() const;

    /// A clip with a negative speed starts at its end.
    void SetSpeed(const std::string& name, float speed);
    void SetWrap(const std::string& name, Wrap wrap);
    void SetWrapOfAll(Wrap wrap);

private:
    struct Playback {
        Rig::Binding binding;
        float speed = 1;
        Wrap wrap = Wrap::Default;
        bool playing = false;
        bool leaving = false;
        float time = 0;
        float weight = 0;
    };

    void BindClips();
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(float seconds) override;
    void Advance(Playback& playback, float seconds);
    Playback* Named(const std::string& name);

    std::map<std::string, Asset<Clip>> clips;
    std::map<std::string, Playback> playbacks;
    float fadeTime = 0;
    Rig rig;
};

}  // namespace engine
