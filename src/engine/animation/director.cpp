/*
 * Plays one timeline at full weight through its own rig, from the start at each `Play`, and
 * reports when it has run out.
 */
#include "engine/animation/director.h"

#include "engine/scene/type.h"

namespace engine {

void Director::Describe(Type<Director>& type) {
    type.Field("timeline", &Director::timeline);
    type.Field("onFinished", &Director::onFinished);
    type.State("isPlaying", &Director::IsPlaying);
    type.State("time", &Director::time);
    type.Operation("Play", &Director::Play);
    type.Operation("Stop", &Director::Stop);
    type.AfterRead(&Director::BindTimeline);
}

void Director::Play() {
    time = 0;
    playing = true;
}

void Director::Advance(float seconds) {
    if (!playing) return;
    const float before = std::exchange(time, time + seconds);
    const bool finished = time > Duration() && (timeline->wrap == Wrap::Default || timeline->wrap == Wrap::Once);
    // Settled before `Apply`, whose events may call `Play` or `Stop`; set afterwards, it would
    // undo them. `onFinished` comes last, when the final pose is written.
    playing = !finished;
    rig.Add(binding, WrapTime(time, Duration(), timeline->wrap), 1);
    rig.Pass(binding, before, time, timeline->wrap);
    rig.CloseLayer();
    rig.Apply();
    if (finished) onFinished();
}

}  // namespace engine
