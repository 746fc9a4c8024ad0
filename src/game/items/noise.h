#pragma once

#include "game/prelude.h"

/// Tells the creatures with a collider on these layers, within `radius` metres, of a sound at `position`.
void SendSoundReaction(Vec3 position, float radius, LayerMask listeners);
