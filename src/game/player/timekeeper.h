#pragma once

#include "game/prelude.h"

/// A frame time that does not slow down with the game.
class Timekeeper {
public:
    /// Once a frame. A keeper that is never updated reports all the time since start-up while the game stands still.
    void UpdateTime() { prevRealTime = std::exchange(thisRealTime, RealTime()); }

    float deltaTime() const { return TimeScale() > 0 ? FrameTime() / TimeScale() : RealTime() - prevRealTime; }

private:
    float prevRealTime = 0;
    float thisRealTime = 0;
};
