/*
 * Adds JsonHandler to the type registry that is passed in.
 */
#include "engine/scene/type_registry.h"
#include "game/game.h"
#include "game/storage/json_handler.h"

void RegisterStorageTypes(engine::TypeRegistry& types) {
    types.Add<JsonHandler>();
}
