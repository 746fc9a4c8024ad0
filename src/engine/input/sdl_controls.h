#pragma once

#include <optional>

#include <SDL.h>

#include "engine/input/key.h"
#include "engine/input/pad.h"

namespace engine {

/// Key::None for a key or button that the game has no name for.
Key KeyOfScancode(SDL_Scancode code);
Key KeyOfMouseButton(int button);

std::optional<PadButton> PadButtonOf(int controllerButton);
PadKind KindOf(SDL_GameController* controller);

}  // namespace engine
