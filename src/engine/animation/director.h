#pragma once

#include "engine/animation/animation.h"
#include "engine/animation/rig.h"

namespace engine {

/// Plays a cutscene: one long clip whose tracks move and switch the objects under it, cameras among them, and whose
/// events start sounds and actors. Stopping leaves everything as it stands.
class Director : public Animated {
public:
    Event onFinished;

    static void Describe(Type<Director>& type);

    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    /// Seconds.
    float Duration() const { return timeline->length; }

private:
    void BindTimeline() { binding = rig.Bind(Object(), timeline); }
    void Advance(float seconds) override;

    Asset<Clip> timeline;
    Rig rig;
    Rig::Binding binding;
    float time = 0;
    bool playing = false;
};

}  // namespace engine
