/*
 * Makes the save system's component types known to the engine's type registry in a single call,
 * which takes the registry by reference and adds to it.
 */
#include "engine/scene/type_registry.h"
#include "game/game.h"
#include "game/save/autosave.h"
#include "game/save/config_handler.h"
#include "game/save/destroy_after.h"
#include "game/save/game_load_manager.h"
#include "game/save/load_manager.h"
#include "game/save/object_spawner.h"
#include "game/save/safeble_object.h"
#include "game/save/save_game_handler.h"
#include "game/save/save_object.h"
#include "game/save/saved_game.h"
#include "game/save/scene_loader.h"
#include "game/save/screenshot.h"

// A new component type of the save code has to join this list too.
void RegisterSaveTypes(engine::TypeRegistry& types) {
    types.Add<Autosave, ConfigHandler, DestroyAfter, DestroyAfterCall, GameLoadManager, LoadManager, ObjectSpawner,
              SafebleObject, SaveGameExtension, SaveGameHandler, SaveObject, SavedGame, SceneLoader, Screenshot>();
}
