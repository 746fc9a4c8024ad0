#pragma once

#include "engine/base/maths.h"

namespace engine {

/// Tells the ColliderPressListeners of whatever the main camera shows at these screen pixels.
void PressColliderAt(Vec2 point);

}  // namespace engine
