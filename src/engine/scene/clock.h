#pragma once

#include <cstdint>

#include "engine/base/service.h"

namespace engine {

/// Seconds of scaled time between physics steps.
inline constexpr float physicsStep = 0.02f;

/// Game time. Real time is the sum of the frames' lengths, never the wall clock, so a replay sees the same times.
class Clock : public Service<Clock> {
public:
    void BeginFrame(float realSeconds);

    /// Takes one physics step out of the time owed, if there is enough. Until it says no, `frameTime` is that step.
    bool TakePhysicsStep();

    /// How far the frame lies between the last physics step and the next, in [0, 1).
    float PhysicsFraction() const { return static_cast<float>(owed / physicsStep); }

    float timeScale = 1;
    float frameTime = 0;
    float unscaledFrameTime = 0;
    double gameTime = 0;
    double realTime = 0;
    uint64_t frame = 0;

private:
    float scaledFrameTime = 0;
    double owed = 0;
};

/// Scaled seconds since the last frame; within a physics step, the step.
inline float FrameTime() {
    return Clock::Get().frameTime;
}
inline float UnscaledFrameTime() {
    return Clock::Get().unscaledFrameTime;
}
/// Scaled seconds since the game started.
inline float GameTime() {
    return static_cast<float>(Clock::Get().gameTime);
}
inline float RealTime() {
    return static_cast<float>(Clock::Get().realTime);
}
inline float TimeScale() {
    return Clock::Get().timeScale;
}
/// Takes effect with the next frame.
inline void SetTimeScale(float scale) {
    Clock::Get().timeScale = scale > 0 ? scale : 0;
}

}  // namespace engine
