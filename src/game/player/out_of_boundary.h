#pragma once

#include "engine/physics/listeners.h"
#include "game/prelude.h"

/// A volume outside the level. It kills the player, and puts items back where they last lay on a floor.
class OutOfBoundary : public Component, public TriggerListener {
public:
    Vec3 objTeleportOffset;

    static void Describe(Type<OutOfBoundary>& type);

    void OnTriggerEnter(Collider& other) override;
};
