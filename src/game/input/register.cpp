/*
 * Makes the input components known to the engine's type registry, all in a single call.
 */
#include "engine/scene/type_registry.h"
#include "game/game.h"
#include "game/input/cross_platform_input.h"
#include "game/input/input_examples.h"
#include "game/input/touch_controls.h"

void RegisterInputTypes(engine::TypeRegistry& types) {
    types.Add<ButtonState, CrossPlatformInput, CrossPlatformInputExample, FixedTouchField, FPSInput>();
}
