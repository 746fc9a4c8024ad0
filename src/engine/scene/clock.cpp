#include "engine/scene/clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(float realSeconds) {
    // After a stall the game slows down instead of owing ever more physics steps.
    constexpr float longestFrame = 10 * physicsStep;
    unscaledFrameTime = std::min(realSeconds, longestFrame);
    frameTime = scaledFrameTime = unscaledFrameTime * timeScale;
    gameTime += scaledFrameTime;
    realTime += realSeconds;
    owed += std::min(scaledFrameTime, longestFrame);
    ++frame;
}

bool Clock::TakePhysicsStep() {
    const bool due = owed >= physicsStep;
    if (due) owed -= physicsStep;
    frameTime = due ? physicsStep : scaledFrameTime;
    return due;
}

}  // namespace engine
