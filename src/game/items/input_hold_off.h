#pragma once

#include "game/prelude.h"

/// Keeps a weapon deaf for a moment after the player's controls come back, so that the click that closed a menu is
/// not also an attack.
class InputHoldOff {
public:
    /// Once a frame. Returns whether input is to be read.
    bool Update(bool controlsOn) {
        constexpr float holdTime = 0.5f;
        waitTime = controlsOn ? MoveTowards(waitTime, 0, FrameTime()) : holdTime;
        return waitTime == 0;
    }

private:
    float waitTime = 0;
};
