#include "engine/scene/type_registry.h"
#include "game/game.h"

void RegisterPlayerTypes(engine::TypeRegistry&) {}
