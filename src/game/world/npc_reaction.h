#pragma once

#include "engine/base/maths.h"

/// How a creature takes being hit and hearing things.
class INPCReaction {
public:
    virtual void HitReaction() = 0;
    /// `closeSound` marks a player who was noticed very close by.
    virtual void SoundReaction(engine::Vec3 pos, bool closeSound) = 0;

protected:
    ~INPCReaction() = default;
};
